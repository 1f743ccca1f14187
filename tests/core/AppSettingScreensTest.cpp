/*
 * Checks bar styling, the new-ad entry point and image preloading against a settings document
 * whose action and tab colours the fixture writes before each test. BarStyle reads those colours
 * and the settings fonts and applies them to the navigation bar, the shared bar-button appearance
 * and the tab items around a given screen. Each BarStyle call takes the screen it styles, and the
 * last block checks that a screen inside no bar can go through all of them.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "AppFixture.h"
#include "FakeSite.h"
#include "Pictures.h"
#include "Wait.h"
#include "core/BarStyle.h"
#include "core/ImagePreload.h"
#include "core/NewAdEntry.h"
#include "core/PrefSetting.h"
#include "platform/BarButtonAppearance.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageLoader.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/TabBarItem.h"
#include "platform/UserDefaults.h"
#include "platform/ViewController.h"

namespace {

class AppSettingScreensTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Action bar background and text, and tab background and text colours, stored as six-digit hex
    // without a hash.
    PrefSetting().WriteKey("setting", R"({"app_setting":{"clr_act_bg":"112233","clr_act_text":"ffffff",
                                          "clr_tab_bg":"445566","clr_tab_text":"ff0000"}})");
  }
};

TEST_F(AppSettingScreensTest, BarsTakeTheSettingsColours) {
  auto* first = new ViewController();
  auto* second = new ViewController();
  auto* nav = new NavigationController(first);
  TabBarController tabs;
  tabs.setViewControllers({nav, second});
  tabs.resize(390, 844);
  tabs.show();

  // A screen's own styling comes first, then the navigation style settles the title at 17.
  BarStyle().setScreenBarStyle(first);
  EXPECT_EQ(nav->navigationBar()->barTintColor(), QColor("#112233"));
  EXPECT_EQ(nav->navigationBar()->titleFont()->pointSize(), PrefSetting::getFont(19).pointSize());
  EXPECT_EQ(BarButtonAppearance::shared().color(), QColor("#ffffff"));
  EXPECT_EQ(BarButtonAppearance::shared().font()->pointSize(), PrefSetting::getFont(15).pointSize());
  BarButtonItem appName(QString(), first);
  BarStyle().setAppNameItem(&appName);
  EXPECT_FALSE(appName.title().isEmpty());
  EXPECT_EQ(appName.font()->pointSize(), PrefSetting::getFont(15).pointSize());
  // The shared appearance is reset so later checks and tests start from its defaults.
  BarButtonAppearance::shared().reset();

  BarStyle().setNavigationStyle(first);
  EXPECT_EQ(nav->navigationBar()->titleFont()->pointSize(), PrefSetting::getFont(17).pointSize());
  EXPECT_EQ(nav->navigationBar()->barTintColor(), QColor("#112233"));
  EXPECT_EQ(nav->navigationBar()->tintColor(), QColor("#ffffff"));
  EXPECT_EQ(nav->navigationBar()->titleColor(), QColor("#ffffff"));

  BarStyle().setTabBarStyle(first);
  // The tab items of both tabs take the 10-point font, not only the tab of the screen passed in.
  EXPECT_EQ(nav->tabBarItem()->font()->pointSize(), PrefSetting::getFont(10).pointSize());
  EXPECT_EQ(second->tabBarItem()->font()->pointSize(), PrefSetting::getFont(10).pointSize());

  // A screen outside any bar is left alone.
  ViewController alone;
  // No screen around it has a bar, so these calls must return without touching anything. The test
  // only checks that nothing fails.
  BarStyle().setScreenBarStyle(&alone);
  BarButtonAppearance::shared().reset();
  BarStyle().setNavigationStyle(&alone);
  BarStyle().setTabBarStyle(&alone);
}

TEST_F(AppSettingScreensTest, ImageWithColorFillsItsBounds) {
  const QImage image = BarStyle::imageWithColor(QColor("#445566"), QRect(0, 0, 40, 10)).toImage();
  EXPECT_EQ(image.pixelColor(0, 0), QColor("#445566"));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor("#445566"));
}

TEST_F(AppSettingScreensTest, NewAdPushesTheCategoryChooserWhenThereIsOne) {
  auto* root = new ViewController();
  NavigationController nav(root);
  // With no VCSelectCat screen registered, goNewAD pushes nothing. Once one is registered, it
  // pushes that screen with callType 1.
  NewAdEntry::goNewAD(&nav);
  EXPECT_EQ(nav.viewControllers().size(), 1);

  Storyboard::main().registerScreen("VCSelectCat", [] { return new ViewController(); });
  NewAdEntry::goNewAD(&nav);
  ASSERT_EQ(nav.viewControllers().size(), 2);
  EXPECT_EQ(nav.topViewController()->property("callType").toInt(), 1);
}

TEST_F(AppSettingScreensTest, PreloadSkipsTextsThatAreNoUrl) {
  site.reply("/a.png", picture(Qt::red));
  const QString good = site.url() + "/a.png";
  // A text that is not a URL and an empty text are skipped; only the good address is fetched, and
  // only once.
  ImagePreload::preloadImages({"not a url", "", good});
  ASSERT_TRUE(waitUntil([&] { return ImageLoader::shared().isInMemory(good); }));
  EXPECT_EQ(site.count("/a.png"), 1u);
}

}  // namespace
