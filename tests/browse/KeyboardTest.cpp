/*
 * Walks the browse screens with key presses only and checks where the focus and focus ring land
 * and which screen opens on Return or Enter. The fake site answers the list and category calls,
 * and the main storyboard builds the screens. SetUp registers the browse screens and stores
 * settings before any screen is made. Each test must call activate before sending keys, because
 * key events go to the focused widget of the active window. browseByTab and onTop share `nav`,
 * which holds the navigation shown last.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "AppFixture.h"
#include "FocusRing.h"
#include "Input.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/VCAdsList.h"
#include "browse/VCCat.h"
#include "browse/VCCatADList.h"
#include "browse/VCPicGallery.h"
#include "browse/VCShowAD.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Window.h"

namespace {

// The lists walked as a keyboard user walks them: no pointer at all.
class KeyboardTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerBrowseScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
  }
  void activate() {
    window->activateWindow();
    // Asserting inside a void helper only ends the helper, not the test. A window that never
    // becomes active still fails the test, but the following steps still run.
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
  }
  // The category browser over the site's tree, once it shows its top level of the given number of rows, with the keys
  // taken to its list by Tab.
  VCCat* browseByTab(const Json& categories, int topRows) {
    site.reply("tarvex_GET_ads_cat", categories.dump());
    auto* top = qobject_cast<VCCat*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCCat"));
    nav = showInNavigation(top);
    activate();
    // topRows is how many rows the top level shows for the given tree. In the second test, four
    // categories give 2 top rows and 2 rows in the level under category 10.
    EXPECT_TRUE(waitUntil([&] { return top->tbl_cats->numberOfRows() == topRows; }));
    // This presses Tab at most ten times and stops as soon as the list holds the focus. The EXPECT
    // after it reports if focus never arrived.
    for (int i = 0; i < 10 && !top->tbl_cats->hasFocus(); ++i) pressKey(Qt::Key_Tab);
    EXPECT_TRUE(top->tbl_cats->hasFocus());
    return top;
  }
  template <class Screen>
  Screen* onTop() const {
    // The cast gives null when the top screen is not of type Screen, so callers' ASSERT_NE checks
    // both that a screen opened and its type.
    return qobject_cast<Screen*>(nav->topViewController());
  }

  NavigationController* nav = nullptr;
};

TEST_F(KeyboardTest, TheMainListMovesAndOpensItsRowsWithTheKeysAndHasThemBackAfter) {
  // Five ads with IDs 100 to 104.
  site.reply("tarvex_new_get_ads", sitedocs::ads(100, 5).dump());
  auto* list = new VCAdsList();
  list->setStoryboardIdentifier("VCAdsList");
  nav = showInNavigation(list);
  activate();
  TableView* rows = list->tbl_ads;
  ASSERT_TRUE(waitUntil([&] { return rows->numberOfRows() == 5 && rows->hasFocus(); }));

  // The first Down puts the ring on row 0 and the second on row 1, so Return opens ID 101.
  pressKey(Qt::Key_Down);
  pressKey(Qt::Key_Down);
  EXPECT_TRUE(focusRingAt(*rows, 1));
  pressKey(Qt::Key_Return);
  auto* page = onTop<VCShowAD>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(json::number(page->AD(), "ID"), 101);

  nav->popViewController(false);
  // Deleting the popped page first means the focus check below sees the list as it stands after
  // the page is gone.
  flushDeletes();
  EXPECT_TRUE(waitUntil([&] { return rows->hasFocus(); }));
  EXPECT_TRUE(focusRingAt(*rows, 1));
  // One more Down moves from the restored row 1 to row 2, so Enter opens ID 102.
  pressKey(Qt::Key_Down);
  pressKey(Qt::Key_Enter);
  ASSERT_NE(onTop<VCShowAD>(), nullptr);
  EXPECT_EQ(json::number(onTop<VCShowAD>()->AD(), "ID"), 102);
}

TEST_F(KeyboardTest, TheCategoriesAreReachedByTabAndWalkedLevelByLevel) {
  using sitedocs::category;
  // The ad list of a category asks this call. Three ads are enough for it to open.
  site.reply("tarvex_GET_ads", sitedocs::ads(1, 3).dump());
  VCCat* top = browseByTab(Json::array({category(10, 0, "املاک"), category(11, 10, "فروش"), category(20, 0, "خودرو"),
                                        category(12, 10, "اجاره")}),
                           2);
  ASSERT_TRUE(top->tbl_cats->hasFocus());
  EXPECT_TRUE(focusRingAt(*top->tbl_cats, 0));  // marked as Tab reaches it
  pressKey(Qt::Key_Return);

  auto* level = onTop<VCCat>();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level, top);
  // The focus goes on into the level that opened.
  ASSERT_TRUE(waitUntil([&] { return level->tbl_cats->hasFocus(); }));
  EXPECT_EQ(level->tbl_cats->numberOfRows(), 2);
  pressKey(Qt::Key_Down);
  pressKey(Qt::Key_Down);
  EXPECT_TRUE(focusRingAt(*level->tbl_cats, 1));
  // Two Downs reach row 1 of the level, which is category 12 because the tree lists 11 before 12.
  pressKey(Qt::Key_Return);
  auto* ads = onTop<VCCatADList>();
  ASSERT_NE(ads, nullptr);
  // The two requests are the category tree and the first page of the chosen category's ads.
  ASSERT_TRUE(site.waitForRequests(2));
  // The filter carries the category as the string "12".
  EXPECT_EQ(site.requests("tarvex_GET_ads").back().in["filter"]["category"], "12");
}

TEST_F(KeyboardTest, AnEmptyListWhoseFirstPageFailedTakesTheKeysAndAScrollKeyAsksAgain) {
  // A body that is not JSON makes the first page fail.
  site.reply("tarvex_GET_ads", "Service Unavailable");
  ASSERT_TRUE(browseByTab(Json::array({sitedocs::category(10, 0, "املاک")}), 1)->tbl_cats->hasFocus());
  pressKey(Qt::Key_Return);

  auto* ads = onTop<VCCatADList>();
  ASSERT_NE(ads, nullptr);
  // The two requests are the categories and the failed first page.
  ASSERT_TRUE(site.waitForRequests(2));
  ASSERT_TRUE(waitUntil([&] { return !ads->loading->isAnimating(); }));
  // Empty, the list still has the keys.
  EXPECT_TRUE(waitUntil([&] { return ads->tableview->hasFocus(); }));
  EXPECT_EQ(ads->tableview->numberOfRows(), 0);

  site.reply("tarvex_GET_ads", sitedocs::ads(1, 3).dump());
  pressKey(Qt::Key_Down);
  ASSERT_TRUE(site.waitForRequests(3));
  // The retry asks for the same page number as the failed request, not the next one.
  EXPECT_EQ(site.requests("tarvex_GET_ads").back().in["page"], site.requests("tarvex_GET_ads").front().in["page"]);
  EXPECT_TRUE(waitUntil([&] { return ads->tableview->numberOfRows() == 3; }));
  EXPECT_TRUE(ads->tableview->hasFocus());
}

TEST_F(KeyboardTest, EscapeLeavesTheGallery) {
  auto* root = new ViewController();
  nav = showInNavigation(root);
  auto* gallery = new VCPicGallery();
  // The addresses cannot be reached. Only the focus matters here, not whether pictures load.
  gallery->setArr_pic({"http://127.0.0.1:1/a.png", "http://127.0.0.1:1/b.png"});
  nav->pushViewController(gallery, false);
  activate();
  ASSERT_TRUE(waitUntil([&] { return gallery->slidShow->hasFocus(); }));
  pressKey(Qt::Key_Escape);
  // Escape pops the gallery, leaving the plain root on top.
  EXPECT_TRUE(waitUntil([&] { return nav->topViewController() == root; }));
}

}  // namespace
