#include "account/AccountScreens.h"

#include "account/VCLogin.h"
#include "account/VCProfile.h"
#include "account/VCRegister.h"
#include "account/VCWebview.h"
#include "platform/Storyboard.h"

void registerAccountScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCProfile"), [] { return new VCProfile(); });
  storyboard.registerScreen(QStringLiteral("VCLogin"), [] { return new VCLogin(); });
  storyboard.registerScreen(QStringLiteral("VCRegister"), [] { return new VCRegister(); });
  storyboard.registerScreen(QStringLiteral("VCWebview"), [] { return new VCWebview(); });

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
  };
  for (const auto& s : segues)
    storyboard.registerSegue(QString::fromLatin1(s.source), QString::fromLatin1(s.segue),
                             QString::fromLatin1(s.destination), SegueKind::Push);
}
