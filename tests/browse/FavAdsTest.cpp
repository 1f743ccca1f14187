#include <gtest/gtest.h>

#include "AppFixture.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/FavStore.h"
#include "browse/VCShowAD.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"

namespace {

class FavAdsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
  }
};

TEST_F(FavAdsTest, ShowsTheStoredRecordsInOrderAndOpensThePageWithTheStoredRecord) {
  Json sold = sitedocs::ad(30);
  sold["sold"] = 1;
  sold["post_title"] = "فروخته";
  sold["images"] = nullptr;
  for (const Json& ad : {sitedocs::ad(20), sold, sitedocs::ad(10)}) FavStore().add(ad);

  ViewController* favs = Storyboard::main().instantiateViewControllerWithIdentifier("VCFavAds");
  ASSERT_NE(favs, nullptr);
  NavigationController* nav = showInNavigation(favs);
  auto* table = favs->findChild<TableView*>("tableview");
  ASSERT_TRUE(waitUntil([&] { return table->numberOfRows() == 3; }));
  const QStringList titles = {dynamic_cast<CellAds*>(table->cellForRow(0))->lbl_title->text(),
                              dynamic_cast<CellAds*>(table->cellForRow(1))->lbl_title->text(),
                              dynamic_cast<CellAds*>(table->cellForRow(2))->lbl_title->text()};
  EXPECT_EQ(titles, QStringList({"آگهی 20", "فروخته", "آگهی 10"}));
  EXPECT_TRUE(dynamic_cast<CellAds*>(table->cellForRow(1))->lbl_sold->isVisibleTo(table));

  table->tapRow(1);
  auto* page = dynamic_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->AD(), sold);
  EXPECT_FALSE(page->myAD());
  EXPECT_TRUE(page->btn_fav->isChecked());
  EXPECT_TRUE(page->img_nopic->isVisible());

  // Unmarked on its page, it is gone when the list shows again.
  page->click_fav();
  nav->popViewController(false);
  ASSERT_TRUE(waitUntil([&] { return table->numberOfRows() == 2; }));
}

}  // namespace
