/*
 * Tests the favourites list, which reads ads kept by FavStore. The tests add ads to FavStore, open
 * the VCFavAds screen from the storyboard in a navigation controller and read its rows and the ad
 * page that a tap opens. One test unmarks an ad on its page and checks that the list reloads
 * without it when shown again. The other stores a deeply nested ad, reloads the stored preferences
 * and checks that the ad and an unrelated key both come back.
 */
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/FavStore.h"
#include "browse/VCShowAD.h"
#include "core/PrefSetting.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/UserDefaults.h"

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
  // The rows must show the ads in the order they were added, not sorted by id.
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
  // The sold mark comes from the top-level sold flag that was set on the stored copy.
  EXPECT_TRUE(dynamic_cast<CellAds*>(table->cellForRow(1))->lbl_sold->isVisibleTo(table));

  table->tapRow(1);
  auto* page = dynamic_cast<VCShowAD*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->AD(), sold);
  EXPECT_FALSE(page->myAD());
  // The page opened from favourites starts with its favourite button checked and, since the ad has
  // no images, shows its no-pic view.
  EXPECT_TRUE(page->btn_fav->isChecked());
  EXPECT_TRUE(page->img_nopic->isVisible());

  // Unmarked on its page, it is gone when the list shows again.
  page->click_fav();
  nav->popViewController(false);
  ASSERT_TRUE(waitUntil([&] { return table->numberOfRows() == 2; }));
}

TEST_F(FavAdsTest, AFavouriteAsDeeplyNestedAsAReadableListOutlivesARestartWithTheOtherPreferences) {
  // An ad whose meta nests so deep that its list reply is just readable.
  Json nested = Json::array();
  // The array is wrapped until the ad nests just within json::kMaxDepth once it sits inside a
  // reply list.
  for (int depth = 4; depth < json::kMaxDepth; ++depth) nested = Json::array({nested});
  Json ad = sitedocs::ad(20);
  ad["post_meta"]["deep"] = nested;
  // Parsing the reply confirms that the nesting is still readable, so the stored favourite is one
  // a real list reply could deliver.
  const Json reply = json::parse(Json::array({ad}).dump());
  ASSERT_FALSE(reply.is_discarded());
  PrefSetting().WriteKey(QStringLiteral("has_login"), QStringLiteral("YES"));
  FavStore().add(reply[0]);

  // Reloading the standard defaults reads the stored preferences back, so the list and the
  // has_login key must survive that round trip.
  UserDefaults::reloadStandard();
  ViewController* favs = Storyboard::main().instantiateViewControllerWithIdentifier("VCFavAds");
  showInNavigation(favs);
  auto* table = favs->findChild<TableView*>("tableview");
  ASSERT_TRUE(waitUntil([&] { return table->numberOfRows() == 1; }));
  EXPECT_EQ(dynamic_cast<CellAds*>(table->cellForRow(0))->lbl_title->text(), "آگهی 20");
  EXPECT_EQ(FavStore().ads(), std::vector<Json>{ad});
  EXPECT_EQ(PrefSetting().ReadKey(QStringLiteral("has_login")), "YES");
}

}  // namespace
