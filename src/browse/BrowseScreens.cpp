#include "browse/BrowseScreens.h"

#include "browse/VCAdsList.h"
#include "browse/VCCat.h"
#include "browse/VCCatADList.h"
#include "browse/VCFilterADS.h"
#include "browse/VCMyAds.h"
#include "browse/VCSearch.h"
#include "browse/VCSearchPro.h"
#include "browse/VCSelectMainFilter.h"
#include "browse/VCShowAD.h"
#include "platform/Storyboard.h"

void registerBrowseScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCAdsList"), [] { return new VCAdsList(); });
  storyboard.registerScreen(QStringLiteral("VCSelectMainFilter"), [] { return new VCSelectMainFilter(); });
  storyboard.registerScreen(QStringLiteral("VCShowAD"), [] { return new VCShowAD(); });
  storyboard.registerScreen(QStringLiteral("VCCat"), [] { return new VCCat(); });
  storyboard.registerScreen(QStringLiteral("VCCatADList"), [] { return new VCCatADList(); });
  storyboard.registerScreen(QStringLiteral("VCMyAds"), [] { return new VCMyAds(); });
  storyboard.registerScreen(QStringLiteral("VCSearch"), [] { return new VCSearch(); });
  storyboard.registerScreen(QStringLiteral("VCFilterADS"), [] { return new VCFilterADS(); });
  storyboard.registerScreen(QStringLiteral("VCSearchPro"), [] { return new VCSearchPro(); });

  storyboard.registerSegue(QStringLiteral("goShowAd"), QStringLiteral("VCShowAD"), SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCAdsList"), QStringLiteral("goSelectMainFilter"),
                           QStringLiteral("VCSelectMainFilter"), SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCAdsList"), QStringLiteral("goSelectCatFilter"),
                           QStringLiteral("VCSelectCat"), SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCCat"), QStringLiteral("goItself"), QStringLiteral("VCCat"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCCat"), QStringLiteral("goCatADList"), QStringLiteral("VCCatADList"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCCatADList"), QStringLiteral("goFilter"), QStringLiteral("VCSearchPro"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCSearch"), QStringLiteral("goNewAD"), QStringLiteral("VCSelectCat"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCSearchPro"), QStringLiteral("goFilterAD"), QStringLiteral("VCFilterADS"),
                           SegueKind::Push);
}
