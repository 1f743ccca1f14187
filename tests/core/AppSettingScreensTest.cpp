#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "FakeSite.h"
#include "Wait.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TabBarController.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

namespace {

class Plain : public ViewController {};

class AppSettingScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserDefaults::standard().clear();
    PrefSetting().WriteKey("setting",
                           R"({"app_setting": {"clr_act_bg": "1E88E5", "clr_act_text": "FFFFFF",
                                          "clr_tab_bg": "FAFAFA", "clr_tab_text": "1565C0"}})");
  }
  void TearDown() override {
    Storyboard::main().clear();
    UserDefaults::standard().clear();
  }
};

TEST_F(AppSettingScreensTest, BarsTakeTheSettingsColoursAndFonts) {
  Window window;
  auto* screen = new Plain();
  auto* nav = new NavigationController(screen);
  auto* tabs = new TabBarController();
  tabs->setViewControllers({new Plain(), nav});
  window.setRootViewController(tabs);
  window.makeKeyAndVisible();

  AppSetting settings;
  settings.setNavigationStyle(screen);
  NavigationBar* bar = nav->navigationBar();
  EXPECT_EQ(bar->barTintColor(), QColor("#1E88E5"));
  EXPECT_EQ(bar->tintColor(), QColor("#FFFFFF"));
  EXPECT_EQ(bar->titleColor(), QColor("#FFFFFF"));
  EXPECT_EQ(bar->titleFont()->pointSize(), 17);

  settings.setTabBarStyle(screen);
  TabBar* tabBar = tabs->tabBar();
  EXPECT_EQ(tabBar->tintColor(), QColor("#1565C0"));
  QColor faded("#1565C0");
  faded.setAlphaF(0.7f);
  EXPECT_EQ(tabBar->unselectedItemTintColor(), faded);
  const QImage background = tabBar->backgroundImage().toImage();
  EXPECT_EQ(tabBar->backgroundImage().deviceIndependentSize().toSize(), tabBar->size());
  EXPECT_EQ(background.pixelColor(2, 2), QColor("#FAFAFA"));
  for (ViewController* tab : tabs->viewControllers()) EXPECT_EQ(tab->tabBarItem()->font()->pointSize(), 10);

  // A screen outside any stack or tabs is left alone.
  Plain alone;
  settings.setNavigationStyle(&alone);
  settings.setTabBarStyle(&alone);
}

TEST_F(AppSettingScreensTest, ImageWithColorFillsTheBounds) {
  const QImage image = AppSetting::imageWithColor(QColor(10, 20, 30), QRect(0, 0, 40, 12));
  EXPECT_EQ((QSizeF(image.size()) / image.devicePixelRatio()).toSize(), QSize(40, 12));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(10, 20, 30));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(10, 20, 30));
  EXPECT_TRUE(AppSetting::imageWithColor(Qt::red, QRect()).isNull());
}

TEST_F(AppSettingScreensTest, PreloadSkipsTextsThatAreNoAddress) {
  FakeSite site;
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  FakeReply picture;
  picture.binary = bytes.toStdString();
  picture.contentType = "image/png";
  site.reply("/images/pre.png", picture);

  AppSetting::preloadImages({"not a url", "", "ftp://x/y.png", site.url() + "/images/pre.png"});
  ASSERT_TRUE(site.waitForRequests(1));
  EXPECT_EQ(site.requests()[0].path, "/images/pre.png");
}

TEST_F(AppSettingScreensTest, NewAdRoadPushesTheCategoryChooserWhenThereIsOne) {
  Window window;
  auto* root = new Plain();
  auto* nav = new NavigationController(root);
  window.setRootViewController(nav);
  window.makeKeyAndVisible();

  AppSetting().goNewAD(nav);  // no chooser in the storyboard yet
  EXPECT_EQ(nav->topViewController(), root);
  AppSetting().goNewAD(nullptr);

  Storyboard::main().registerScreen("VCSelectCat", [] { return new Plain(); });
  AppSetting().goNewAD(nav);
  ASSERT_NE(nav->topViewController(), root);
  EXPECT_EQ(nav->topViewController()->storyboardIdentifier(), "VCSelectCat");
  EXPECT_EQ(nav->topViewController()->property("callType").toInt(), 1);
}

}  // namespace
