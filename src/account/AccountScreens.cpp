/*
 * Makes the account screens known to the storyboard by name, each with a factory, then ties segue
 * identifiers to their destinations so a screen's performSegue pushes the right one. The screens
 * are registered before the segue table that names them. The table also names destinations this
 * function does not register, such as VCMyAds and VCFavAds.
 */
#include "account/AccountScreens.h"

#include "account/VCLogin.h"
#include "account/VCOrderDetail.h"
#include "account/VCPeyment.h"
#include "account/VCProfile.h"
#include "account/VCRegister.h"
#include "account/VCUpgrade.h"
#include "account/VCWebview.h"
#include "platform/Storyboard.h"

// Each factory builds a new screen on every call, so two pushes under one name never share an
// instance.
void registerAccountScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCProfile"), [] { return new VCProfile(); });
  storyboard.registerScreen(QStringLiteral("VCLogin"), [] { return new VCLogin(); });
  storyboard.registerScreen(QStringLiteral("VCRegister"), [] { return new VCRegister(); });
  storyboard.registerScreen(QStringLiteral("VCWebview"), [] { return new VCWebview(); });
  storyboard.registerScreen(QStringLiteral("VCOrderDetail"), [] { return new VCOrderDetail(); });
  storyboard.registerScreen(QStringLiteral("VCPeyment"), [] { return new VCPeyment(); });
  storyboard.registerScreen(QStringLiteral("VCUpgrade"), [] { return new VCUpgrade(); });

  // Each row becomes a Push segue that only the named source screen can perform under that
  // identifier.
  const struct {
    const char* source;
    const char* segue;
    const char* destination;
  } segues[] = {
      {"VCProfile", "goLogin", "VCLogin"},
      {"VCProfile", "goWebview", "VCWebview"},
      {"VCProfile", "goMyADS", "VCMyAds"},
      {"VCProfile", "goFavAds", "VCFavAds"},
      {"VCProfile", "goSelectMainFilter", "VCSelectMainFilter"},
      {"VCLogin", "goRegister", "VCRegister"},
      // The owner's ad page sets "ad_id" by name.
      {"VCShowAD", "goUpgrade", "VCUpgrade"},
      {"VCOrderDetail", "goPayment", "VCPeyment"},
      {"VCUpgrade", "goPayment", "VCPeyment"},
  };
  // Latin-1 conversion suffices because every name in the table is ASCII. The goOrderDetail segue
  // after the loop names no source, so any screen may perform it.
  for (const auto& s : segues)
    storyboard.registerSegue(QString::fromLatin1(s.source), QString::fromLatin1(s.segue),
                             QString::fromLatin1(s.destination), SegueKind::Push);
  // Any ad form that posted a priced ad sets "order_id" and "ad_id" by name.
  storyboard.registerSegue(QStringLiteral("goOrderDetail"), QStringLiteral("VCOrderDetail"), SegueKind::Push);
}
