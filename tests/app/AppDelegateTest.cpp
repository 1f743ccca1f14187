/*
 * Checks the application delegate's launch: the map key, starting the push client with its app id
 * and options, making the state database copy once and never overwriting it, clearing passwords an
 * interrupted sign-in left behind, the toast for links nothing opens, notification actions and the
 * persistent container. The fixture installs a push client double as the shared one before each
 * test, keeps a raw pointer to it, and removes the state file so each launch starts without a
 * copy.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "AppFixture.h"
#include "Doubles.h"
#include "app/AppDelegate.h"
#include "core/SignIn.h"
#include "core/UserSetting.h"
#include "platform/Config.h"
#include "platform/Files.h"
#include "platform/MapServices.h"
#include "platform/PlatformText.h"
#include "platform/SecretStore.h"
#include "platform/SystemLauncher.h"
#include "platform/Toast.h"
#include "platform/UserDefaults.h"

namespace {

class AppDelegateTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    auto push = std::make_unique<FakePushClient>();
    // The raw pointer stays valid while the shared slot owns the client, which lasts until
    // TearDown clears it.
    pushClient = push.get();
    PushClient::setShared(std::move(push));
    // Makes the existence check after launch prove that launch created the file.
    QFile::remove(statePath());
  }
  void TearDown() override {
    PushClient::setShared(nullptr);
    AppFixture::TearDown();
  }
  static QString statePath() { return Files::documentsFolder() + "/state.sqlite"; }
  FakePushClient* pushClient = nullptr;
  UrlOpenerRecorder opener;
};

TEST_F(AppDelegateTest, LaunchSetsUpMapPushAndProvinces) {
  AppDelegate delegate;
  EXPECT_TRUE(delegate.didFinishLaunchingWithOptions({{"k", 1}}));
  EXPECT_EQ(MapServices::apiKey(), Config::mapKey());
  EXPECT_EQ(pushClient->starts, 1);
  EXPECT_EQ(pushClient->appId, Config::pushAppId());
  EXPECT_EQ(pushClient->launchOptions.value("k").toInt(), 1);
  EXPECT_TRUE(QFile::exists(statePath()));
}

// The secrets file, but while `cutShort` holds nothing is removed from it: a process killed after its sign-in named
// the new passwords and before it removed the old ones.
class CutShortStore : public FileSecretStore {
 public:
  using FileSecretStore::FileSecretStore;
  // While cutShort is set, removals are ignored and the entries stay in the file.
  void remove(const QString& key) override {
    if (!cutShort) FileSecretStore::remove(key);
  }
  bool cutShort = false;
};

// The first sign-in stores the "old" passwords. The second runs with removals blocked, so the file
// holds both sets. The simulated restart reloads preferences and secrets before launch. Launch
// then removes every "old-" entry and keeps the newer username and password.
TEST_F(AppDelegateTest, ALaunchRemovesThePasswordsASignInCutShortLeftBehind) {
  auto store = std::make_unique<CutShortStore>(SecretStore::defaultFilePath());
  CutShortStore* cut = store.get();
  SecretStore::setShared(std::move(store));
  ASSERT_TRUE(SignIn::login({{"id", 7}, {"username", "old"}, {"pass", "old-site"}}, "old", "old-typed"));
  cut->cutShort = true;
  ASSERT_TRUE(SignIn::login({{"id", 9}, {"username", "demo"}, {"pass", "new-site"}}, "demo", "new-typed"));
  const auto secretsFile = [] {
    QFile file(SecretStore::defaultFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  ASSERT_TRUE(secretsFile().contains("old-typed"));

  // The next start.
  SecretStore::setShared(nullptr);
  UserDefaults::reloadStandard();
  UserSetting::loadSecrets();
  AppDelegate().didFinishLaunchingWithOptions({});
  EXPECT_FALSE(secretsFile().contains("old-")) << secretsFile().toStdString();
  EXPECT_EQ(UserSetting().getUsername(), "demo");
  EXPECT_EQ(UserSetting().getPassword(), "new-typed");
}

// With a refusing opener, open returns false and the toast names the https scheme. The toast
// appears at the top, where the application's other messages appear.
TEST_F(AppDelegateTest, ALinkNothingOpensIsToldByTheApplicationsToast) {
  AppDelegate().didFinishLaunchingWithOptions({});
  UrlOpenerRecorder refusing(false);
  EXPECT_FALSE(SystemLauncher::open(QUrl("https://pay.example/?order_id=42")));
  EXPECT_EQ(Toast::shownTexts(), QStringList{PlatformText::noProgramFor("https")});
  const QList<Toast*> shown = Toast::visibleToasts();
  ASSERT_FALSE(shown.isEmpty());
  // Where every message of the application shows.
  EXPECT_EQ(shown.last()->gravity(), Toast::Top);
  // Clears the notice hook so it does not carry over into later tests.
  SystemLauncher::setNotice(nullptr);
}

// The second launch finds the changed file and leaves its contents as they are.
TEST_F(AppDelegateTest, AnExistingProvincesCopyIsLeftUntouched) {
  AppDelegate().didFinishLaunchingWithOptions({});
  {
    QFile f(statePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("changed");
  }
  AppDelegate().didFinishLaunchingWithOptions({});
  QFile f(statePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("changed"));
}

// A notification opens its value only when action is 1, as a number or as the string "1", and the
// value is an http or https URL. A missing action, another action, null custom data, text that is
// not a URL, a file URL or a missing value opens nothing.
TEST_F(AppDelegateTest, OpenedNotificationOpensOnlyLinkActions) {
  AppDelegate delegate;
  delegate.didFinishLaunchingWithOptions({});
  struct Case {
    Json custom;
    bool opens;
  } cases[] = {
      {{{"action", 1}, {"value", "https://site.test/p/1"}}, true},
      {{{"action", "1"}, {"value", "https://site.test/p/2"}}, true},
      {{{"action", 2}, {"value", "https://site.test/p/3"}}, false},
      {{{"value", "https://site.test/p/4"}}, false},
      {nullptr, false},
      {{{"action", 1}, {"value", "not a url"}}, false},
      {{{"action", 1}, {"value", "file:///etc/passwd"}}, false},
      {{{"action", 1}}, false},
  };
  for (const auto& c : cases) {
    const auto before = opener.opened().size();
    pushClient->open({"title", "body", c.custom});
    // Counts only the opens caused by this notification.
    EXPECT_EQ(opener.opened().size() - before, c.opens ? 1 : 0) << c.custom.dump();
  }
  EXPECT_EQ(opener.opened().value(0), QUrl("https://site.test/p/1"));
  EXPECT_EQ(opener.opened().value(1), QUrl("https://site.test/p/2"));
}

// The container is made on first use and the same pointer comes back afterwards. Terminating finds
// no changes to save and does not load the stores again.
TEST_F(AppDelegateTest, PersistentContainerIsMadeOnceAndSavingWritesNothing) {
  AppDelegate delegate;
  PersistentContainer* first = delegate.persistentContainer();
  EXPECT_EQ(first, delegate.persistentContainer());
  EXPECT_EQ(first->name(), QStringLiteral("tarvex"));
  EXPECT_EQ(first->storesLoaded(), 1);
  delegate.applicationWillTerminate();
  EXPECT_FALSE(first->viewContext().hasChanges());
  EXPECT_EQ(first->storesLoaded(), 1);
}

}  // namespace
