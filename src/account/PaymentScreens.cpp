/*
 * Registers the payment screens by name and the push segues between them. A table row with a null
 * source becomes a segue any screen can perform; the other rows work only from the screen they
 * name.
 */
#include "account/PaymentScreens.h"

#include "account/VCOrderDetail.h"
#include "account/VCPeyment.h"
#include "account/VCUpgrade.h"
#include "platform/Storyboard.h"

void registerPaymentScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCOrderDetail"), [] { return new VCOrderDetail(); });
  storyboard.registerScreen(QStringLiteral("VCPeyment"), [] { return new VCPeyment(); });
  storyboard.registerScreen(QStringLiteral("VCUpgrade"), [] { return new VCUpgrade(); });

  const struct {
    const char* source;  // nullptr: any screen
    const char* segue;
    const char* destination;
  } segues[] = {
      // The ad form sets "order_id" and "ad_id"; the owner's ad page sets "ad_id".
      {nullptr, "goOrderDetail", "VCOrderDetail"},
      {"VCShowAD", "goUpgrade", "VCUpgrade"},
      {"VCOrderDetail", "goPayment", "VCPeyment"},
      {"VCUpgrade", "goPayment", "VCPeyment"},
  };
  for (const auto& s : segues) {
    // The identifier and destination are converted once per row and used by both registration
    // forms.
    const QString segue = QString::fromLatin1(s.segue), destination = QString::fromLatin1(s.destination);
    // A null source picks the overload without a source screen, so the segue is tied to no screen.
    if (s.source)
      storyboard.registerSegue(QString::fromLatin1(s.source), segue, destination, SegueKind::Push);
    else
      storyboard.registerSegue(segue, destination, SegueKind::Push);
  }
}
