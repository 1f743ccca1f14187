#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "AppFixture.h"
#include "FakeSite.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "app/MainStoryboard.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "core/UserSetting.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

namespace accounttest {

inline const QString kRefused = QStringLiteral("نام کاربری یا کلمه عبور صحیح نمی باشد.");
inline const QString kFailed = QStringLiteral("خطایی رخ داده است");

// The settings the account screens read: the common document with the profile's colours and the two HTML pages.
inline Json settingsDoc() {
  Json doc = sitedocs::settings();
  doc["app_setting"].update({{"clr_pbtn_bg", "E3F2FD"},
                             {"clr_pbtn_text", "0D47A1"},
                             {"str_tools_content", "<h3>قوانین</h3><p>آگهی باید واقعی باشد.</p>"},
                             {"str_about_content", "<p>درباره ما: 100% محلی</p>"}});
  return doc;
}

// A user already signed in on this device, with credentials of their own.
inline Json earlierUser() {
  return Json::parse(R"({"id": 7, "username": "old", "pass": "old-site-pass", "email": "o@x.ir"})");
}

inline void storeSignedIn(const Json& user, bool hasLogin = true) {
  UserRecord::store(user);
  UserSetting().setUsername(QStringLiteral("old"));
  UserSetting().setPassword(QStringLiteral("old-typed-pass"));
  UserRecord::setHasLogin(hasLogin);
}

// The stored sign-in state as a whole, to show that an outcome left it as it was.
inline Json storedState() {
  return {{"has_login", ss(PrefSetting().ReadKey(QStringLiteral("has_login")))},
          {"user_data", UserRecord::load()},
          {"username", ss(UserSetting().getUsername())},
          {"password", ss(UserSetting().getPassword())}};
}

// The real storyboard, a site, a window holding a navigation stack.
class AccountTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    MainStoryboard::registerScreens(Storyboard::main());
    sitedocs::storeSettings(settingsDoc());
  }

  // Shows the screen made by the storyboard identifier at the root of a navigation stack.
  template <class T>
  T* showRoot(const char* identifier) {
    auto* screen = dynamic_cast<T*>(Storyboard::main().instantiateViewControllerWithIdentifier(identifier));
    nav = showInNavigation(screen);
    return screen;
  }
  // Pushes the screen made by the storyboard identifier over a plain root screen.
  template <class T>
  T* showPushed(const char* identifier) {
    showRoot<ViewController>("VCProfile");
    auto* screen = dynamic_cast<T*>(Storyboard::main().instantiateViewControllerWithIdentifier(identifier));
    nav->pushViewController(screen, false);
    return screen;
  }
  ViewController* top() const { return nav->topViewController(); }
  bool toastsAre(const QStringList& texts) {
    return waitUntil([&] { return Toast::shownTexts().size() >= texts.size(); }) && Toast::shownTexts() == texts;
  }

  NavigationController* nav = nullptr;
};

}  // namespace accounttest
