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
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
  }
  template <class Screen>
  Screen* onTop() const {
    return qobject_cast<Screen*>(nav->topViewController());
  }

  NavigationController* nav = nullptr;
};

TEST_F(KeyboardTest, TheMainListMovesAndOpensItsRowsWithTheKeysAndHasThemBackAfter) {
  site.reply("tarvex_new_get_ads", sitedocs::ads(100, 5).dump());
  auto* list = new VCAdsList();
  list->setStoryboardIdentifier("VCAdsList");
  nav = showInNavigation(list);
  activate();
  TableView* rows = list->tbl_ads;
  ASSERT_TRUE(waitUntil([&] { return rows->numberOfRows() == 5 && rows->hasFocus(); }));

  pressKey(Qt::Key_Down);
  pressKey(Qt::Key_Down);
  EXPECT_TRUE(focusRingAt(*rows, 1));
  pressKey(Qt::Key_Return);
  auto* page = onTop<VCShowAD>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(json::number(page->AD(), "ID"), 101);

  nav->popViewController(false);
  flushDeletes();
  EXPECT_TRUE(waitUntil([&] { return rows->hasFocus(); }));
  EXPECT_TRUE(focusRingAt(*rows, 1));
  pressKey(Qt::Key_Down);
  pressKey(Qt::Key_Enter);
  ASSERT_NE(onTop<VCShowAD>(), nullptr);
  EXPECT_EQ(json::number(onTop<VCShowAD>()->AD(), "ID"), 102);
}

TEST_F(KeyboardTest, TheCategoriesAreReachedByTabAndWalkedLevelByLevel) {
  using sitedocs::category;
  site.reply("tarvex_GET_ads_cat", Json::array({category(10, 0, "املاک"), category(11, 10, "فروش"),
                                                category(20, 0, "خودرو"), category(12, 10, "اجاره")})
                                       .dump());
  site.reply("tarvex_GET_ads", sitedocs::ads(1, 3).dump());
  auto* top = qobject_cast<VCCat*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCCat"));
  nav = showInNavigation(top);
  activate();
  ASSERT_TRUE(waitUntil([&] { return top->tbl_cats->numberOfRows() == 2; }));

  for (int i = 0; i < 10 && !top->tbl_cats->hasFocus(); ++i) pressKey(Qt::Key_Tab);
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
  pressKey(Qt::Key_Return);
  auto* ads = onTop<VCCatADList>();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(site.waitForRequests(2));
  EXPECT_EQ(site.requests("tarvex_GET_ads").back().in["filter"]["category"], "12");
}

}  // namespace
