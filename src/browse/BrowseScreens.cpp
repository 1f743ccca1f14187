/*
 * Registers the browse screens with the storyboard, each name with a factory that makes a new
 * instance per call, then the push segues between screens. A segue names its target by screen
 * name, so it opens only a name that has a factory; VCSelectCat and VCNew_EditAD_Custom get none
 * in this function.
 */
#include "browse/BrowseScreens.h"

#include "browse/VCAdsList.h"
#include "browse/VCCat.h"
#include "browse/VCCatADList.h"
#include "browse/VCFavAds.h"
#include "browse/VCFilterADS.h"
#include "browse/VCMyAds.h"
#include "browse/VCPicGallery.h"
#include "browse/VCSearch.h"
#include "browse/VCSearchPro.h"
#include "browse/VCSelectMainFilter.h"
#include "browse/VCShowAD.h"
#include "browse/VCShowADCall.h"
#include "platform/Storyboard.h"

void registerBrowseScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCAdsList"), [] { return new VCAdsList(); });
  storyboard.registerScreen(QStringLiteral("VCSelectMainFilter"), [] { return new VCSelectMainFilter(); });
  storyboard.registerScreen(QStringLiteral("VCShowAD"), [] { return new VCShowAD(); });
  storyboard.registerScreen(QStringLiteral("VCPicGallery"), [] { return new VCPicGallery(); });
  storyboard.registerScreen(QStringLiteral("VCShowADCall"), [] { return new VCShowADCall(); });
  storyboard.registerScreen(QStringLiteral("VCFavAds"), [] { return new VCFavAds(); });
  storyboard.registerScreen(QStringLiteral("VCCat"), [] { return new VCCat(); });
  storyboard.registerScreen(QStringLiteral("VCCatADList"), [] { return new VCCatADList(); });
  storyboard.registerScreen(QStringLiteral("VCMyAds"), [] { return new VCMyAds(); });
  storyboard.registerScreen(QStringLiteral("VCSearch"), [] { return new VCSearch(); });
  storyboard.registerScreen(QStringLiteral("VCFilterADS"), [] { return new VCFilterADS(); });
  storyboard.registerScreen(QStringLiteral("VCSearchPro"), [] { return new VCSearchPro(); });

  // Registered without a source screen, unlike the segues below, which each name the screen they
  // start from.
  storyboard.registerSegue(QStringLiteral("goShowAd"), QStringLiteral("VCShowAD"), SegueKind::Push);
  // From an ad: its picture gallery, then its call screen.
  storyboard.registerSegue(QStringLiteral("VCShowAD"), QStringLiteral("goZoom"), QStringLiteral("VCPicGallery"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCShowAD"), QStringLiteral("goCall"), QStringLiteral("VCShowADCall"),
                           SegueKind::Push);
  // The owner's edit: the dynamic form of the post screens ("goEdit", to the fixed form, is theirs).
  storyboard.registerSegue(QStringLiteral("VCShowAD"), QStringLiteral("goEditCF"),
                           QStringLiteral("VCNew_EditAD_Custom"), SegueKind::Push);
  // The ad list's two filter choosers.
  storyboard.registerSegue(QStringLiteral("VCAdsList"), QStringLiteral("goSelectMainFilter"),
                           QStringLiteral("VCSelectMainFilter"), SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCAdsList"), QStringLiteral("goSelectCatFilter"),
                           QStringLiteral("VCSelectCat"), SegueKind::Push);
  // goItself pushes another VCCat on top of the current one, so each step adds a level that going
  // back removes.
  storyboard.registerSegue(QStringLiteral("VCCat"), QStringLiteral("goItself"), QStringLiteral("VCCat"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCCat"), QStringLiteral("goCatADList"), QStringLiteral("VCCatADList"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCCatADList"), QStringLiteral("goFilter"), QStringLiteral("VCSearchPro"),
                           SegueKind::Push);
  // The new ad flow starts at the same VCSelectCat name that the ad list uses for its category
  // filter.
  storyboard.registerSegue(QStringLiteral("VCSearch"), QStringLiteral("goNewAD"), QStringLiteral("VCSelectCat"),
                           SegueKind::Push);
  // The advanced search's results open in VCFilterADS.
  storyboard.registerSegue(QStringLiteral("VCSearchPro"), QStringLiteral("goFilterAD"), QStringLiteral("VCFilterADS"),
                           SegueKind::Push);
}
