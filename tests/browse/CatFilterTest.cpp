/*
 * Tests the main list with the real category chooser behind its category bar, its first-start
 * prompt and its new-ad control. SetUp registers the browse screens, stores default settings, and
 * answers the category request with four categories and the ad request with three ads. Each test
 * decides when registerFieldsScreens runs; before that call, the chooser does not exist in the
 * application. chooser() casts the top of the navigation stack, so it is null whenever another
 * screen is on top.
 */
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/VCAdsList.h"
#include "core/PrefSetting.h"
#include "fields/FieldsScreens.h"
#include "fields/VCSelectCat.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Toast.h"

namespace {

// The main list with the real category chooser behind its category bar, prompt and new-ad control.
class CatFilterTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
    using sitedocs::category;
    // The top level shows 3 rows: the categories under 0 (10 and 20) and the all-categories row;
    // 11 and 12 appear under 10.
    site.reply("tarvex_GET_ads_cat", Json::array({category(10, 0, "املاک"), category(11, 10, "فروش"),
                                                  category(12, 10, "اجاره"), category(20, 0, "خودرو")})
                                         .dump());
    site.reply("tarvex_new_get_ads", sitedocs::ads(100, 3).dump());
  }

  VCAdsList* show() {
    list = new VCAdsList();
    list->setStoryboardIdentifier("VCAdsList");
    nav = showInNavigation(list);
    return list;
  }
  VCSelectCat* chooser() const { return qobject_cast<VCSelectCat*>(nav->topViewController()); }
  static bool showsRows(VCSelectCat* level, int n) {
    return waitUntil([&] { return level->table_cat->numberOfRows() == n && !level->loading->isAnimating(); });
  }
  bool listShows(int n) {
    return waitUntil([&] { return list->tbl_ads->numberOfRows() == n && !list->loading->isAnimating(); });
  }

  VCAdsList* list = nullptr;
  NavigationController* nav = nullptr;
};

TEST_F(CatFilterTest, CategoryBarChoiceFiltersTheList) {
  registerFieldsScreens(Storyboard::main());
  show();
  ASSERT_TRUE(listShows(3));
  list->vCatFilter->click();
  ASSERT_NE(chooser(), nullptr);
  EXPECT_EQ(chooser()->callType(), VCSelectCat::kMainFilter);
  ASSERT_TRUE(showsRows(chooser(), 3));
  chooser()->table_cat->tapRow(0);
  // Row 0 opens category 10's level; row 1 there is 12, and choosing it closes the chooser and
  // narrows the list.
  chooser()->table_cat->tapRow(1);

  EXPECT_EQ(nav->topViewController(), list);
  ASSERT_TRUE(waitUntil([&] { return site.count("tarvex_new_get_ads") == 2; }));
  EXPECT_EQ(site.requests("tarvex_new_get_ads")[1].in["filter"], Json({{"category", 12}}));
  EXPECT_EQ(list->lblCat->text(), "دسته : اجاره");

  // All categories again.
  list->vCatFilter->click();
  ASSERT_TRUE(showsRows(chooser(), 3));
  // Row 2 at the top level is the all-categories row, and choosing it sends an empty filter.
  chooser()->table_cat->tapRow(2);
  ASSERT_TRUE(waitUntil([&] { return site.count("tarvex_new_get_ads") == 3; }));
  EXPECT_EQ(site.requests("tarvex_new_get_ads")[2].in["filter"], Json::object());
  EXPECT_EQ(list->lblCat->text(), "همه دستهها");
}

TEST_F(CatFilterTest, AChosenCategoryCanBeResetWhenTheCategoryListComesBackUnreadable) {
  registerFieldsScreens(Storyboard::main());
  PrefSetting().WriteDicKey("selected__main_filter_cat", {{"id", 12}, {"title", "اجاره"}});
  site.reply("tarvex_GET_ads_cat", "<html>503 Service Unavailable</html>");
  show();
  ASSERT_TRUE(listShows(3));
  EXPECT_EQ(site.requests("tarvex_new_get_ads")[0].in["filter"], Json({{"category", 12}}));

  list->vCatFilter->click();
  ASSERT_NE(chooser(), nullptr);
  // An unreadable category reply leaves only the all-categories row, plus an error toast; choosing
  // that row clears the stored category.
  ASSERT_TRUE(showsRows(chooser(), 1));
  EXPECT_EQ(Toast::shownTexts(), QStringList({"خطایی رخ داده است"}));
  chooser()->table_cat->tapRow(0);

  EXPECT_EQ(nav->topViewController(), list);
  ASSERT_TRUE(waitUntil([&] { return site.count("tarvex_new_get_ads") == 2; }));
  EXPECT_EQ(site.requests("tarvex_new_get_ads")[1].in["filter"], Json::object());
  EXPECT_EQ(list->lblCat->text(), "همه دستهها");
}

TEST_F(CatFilterTest, CategoryPromptIsUsedUpOnlyWhenTheChooserOpens) {
  Json doc = sitedocs::settings();
  doc["app_setting"]["first_login_category_filter_display"] = "1";
  sitedocs::storeSettings(doc);

  // Without a chooser in the application the list loads and the prompt waits.
  show();
  ASSERT_TRUE(listShows(3));
  EXPECT_EQ(PrefSetting().ReadKey("FIRST_TIME_SELECTED_CAT_FILTER"), "N/A");

  registerFieldsScreens(Storyboard::main());
  show();
  ASSERT_NE(chooser(), nullptr);
  EXPECT_EQ(chooser()->callType(), VCSelectCat::kMainFilter);
  // Once the chooser has opened, the flag moves from N/A to NO, so the third show goes straight to
  // the list.
  EXPECT_EQ(PrefSetting().ReadKey("FIRST_TIME_SELECTED_CAT_FILTER"), "NO");
  nav->popViewController(false);  // left without choosing
  ASSERT_TRUE(listShows(3));

  show();
  ASSERT_TRUE(listShows(3));
  EXPECT_EQ(nav->topViewController(), list);
}

TEST_F(CatFilterTest, NewAdControlOpensTheChooserForANewAd) {
  registerFieldsScreens(Storyboard::main());
  show();
  ASSERT_TRUE(listShows(3));
  list->btn_send->trigger();
  ASSERT_NE(chooser(), nullptr);
  EXPECT_EQ(chooser()->callType(), VCSelectCat::kNewAD);
  // No all-categories row for a new ad.
  EXPECT_TRUE(showsRows(chooser(), 2));
}

}  // namespace
