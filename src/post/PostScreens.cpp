/*
 * Maps each ad-form screen name to a factory that builds a new screen, and adds the push segues
 * that open the forms.
 */
#include "post/PostScreens.h"

#include "platform/Storyboard.h"
#include "post/VCNew_EditAD.h"
#include "post/VCNew_EditAD_Custom.h"
#include "post/VCSelectStateNew.h"

void registerPostScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCNew_EditAD"), [] { return new VCNew_EditAD(); });
  storyboard.registerScreen(QStringLiteral("VCNew_EditAD_Custom"), [] { return new VCNew_EditAD_Custom(); });
  storyboard.registerScreen(QStringLiteral("VCSelectStateNew"), [] { return new VCSelectStateNew(); });
  // Editing an ad goes from the ad's screen to the plain form; picking a state goes from that form
  // to the state list.
  storyboard.registerSegue(QStringLiteral("VCShowAD"), QStringLiteral("goEdit"), QStringLiteral("VCNew_EditAD"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("goEditCF"), QStringLiteral("VCNew_EditAD_Custom"), SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCNew_EditAD"), QStringLiteral("goSelectState"),
                           QStringLiteral("VCSelectStateNew"), SegueKind::Push);
}
