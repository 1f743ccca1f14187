#include "browse/BrowseScreens.h"

#include "browse/VCAdsList.h"
#include "browse/VCFavAds.h"
#include "browse/VCPicGallery.h"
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

  storyboard.registerSegue(QStringLiteral("goShowAd"), QStringLiteral("VCShowAD"), SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCShowAD"), QStringLiteral("goZoom"), QStringLiteral("VCPicGallery"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCShowAD"), QStringLiteral("goCall"), QStringLiteral("VCShowADCall"),
                           SegueKind::Push);
  // The edit forms of the post screens.
  storyboard.registerSegue(QStringLiteral("VCShowAD"), QStringLiteral("goEdit"), QStringLiteral("VCNew_EditAD"),
                           SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCShowAD"), QStringLiteral("goEditCF"),
                           QStringLiteral("VCNew_EditAD_Custom"), SegueKind::Push);
  storyboard.registerSegue(QStringLiteral("VCAdsList"), QStringLiteral("goSelectMainFilter"),
                           QStringLiteral("VCSelectMainFilter"), SegueKind::Push);
  // Leads nowhere until the category chooser is in the storyboard.
  storyboard.registerSegue(QStringLiteral("VCAdsList"), QStringLiteral("goSelectCatFilter"),
                           QStringLiteral("VCSelectCat"), SegueKind::Push);
}
