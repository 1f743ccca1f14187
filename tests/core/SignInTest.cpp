/*
 * Checks that SignIn's login and guest calls move the stored sign-in state from one whole state to
 * another, across both the defaults file and the shared secret store. The fixture snapshots both
 * into a Disk. restartFrom rebuilds a fresh process view from such a snapshot: it rewrites the
 * file, installs a new MemorySecretStore holding the copied secrets and reloads UserSetting's
 * secrets. state() folds has_login, the user record, the username and the password into one Json,
 * so two moments compare with ==. A second test checks which stored credentials each guest record
 * keeps or replaces.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "AppFixture.h"
#include "MemorySecretStore.h"
#include "core/PrefSetting.h"
#include "core/SignIn.h"
#include "core/UserRecord.h"
#include "core/UserSetting.h"
#include "platform/SecretStore.h"
#include "platform/UserDefaults.h"

namespace {

// A snapshot of what would survive a kill: the raw defaults file bytes, where empty means no file,
// and a copy of the secret map.
struct Disk {
  QByteArray defaults;
  std::map<QString, QString> secrets;
};

// Both its site password and the typed one used with it contain "old", the marker later searched
// for in leftover secrets.
const Json kOldRecord = {{"id", 7}, {"username", "old"}, {"pass", "old-site"}};

class SignInTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    restartFrom({});
  }

  Disk disk() const {
    QFile file(UserDefaults::standardPath());
    // A missing or unopenable file reads as empty bytes, which restartFrom turns back into no file
    // at all.
    return {file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), secrets->values};
  }
  // A new process over what was on disk.
  void restartFrom(const Disk& d) {
    UserDefaults::reloadStandard();
    QFile file(UserDefaults::standardPath());
    // Empty bytes remove the file rather than write an empty one, because UserDefaults sets an
    // empty file aside as unreadable.
    if (d.defaults.isEmpty()) {
      file.remove();
    } else {
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(d.defaults);
      file.close();
    }
    auto fresh = std::make_unique<MemorySecretStore>();
    fresh->values = d.secrets;
    // The raw pointer stays usable only while the shared store owns this object; the next
    // restartFrom replaces both together.
    secrets = fresh.get();
    SecretStore::setShared(std::move(fresh));
    // Runs after the new store is installed, so UserSetting reads the snapshot's secrets and not
    // the previous store's.
    UserSetting::loadSecrets();
  }
  static Json state() {
    return {{"has_login", ss(PrefSetting().ReadKey("has_login"))},
            {"user_data", UserRecord::load()},
            {"username", ss(UserSetting().getUsername())},
            {"password", ss(UserSetting().getPassword())}};
  }

  MemorySecretStore* secrets = nullptr;
};

TEST_F(SignInTest, AKillAtAnyMomentLeavesTheWholeOldStateOrTheWholeNewOne) {
  const auto loggedIn = [] { ASSERT_TRUE(SignIn::login(kOldRecord, "old", "old-typed")); };
  const struct {
    const char* name;
    std::function<void()> before;
    std::function<bool()> signIn;
  } cases[] = {
      {"a login after a login", loggedIn,
       [] {
         return SignIn::login({{"id", 9}, {"username", "demo"}, {"pass", "new-site"}}, "demo", "new-typed");
       }},
      {"a guest after a logout",
       [&] {
         loggedIn();
         UserRecord::setHasLogin(false);
       },
       [] {
         return SignIn::guest({{"id", 11}, {"username", "g@x.ir"}, {"pass", "new-guest"}});
       }},
      {"a login over what an earlier version stored",
       [] {
         UserRecord::store(kOldRecord);
         UserSetting().setUsername("old");
         UserSetting().setPassword("old-typed");
         UserRecord::setHasLogin(true);
       },
       [] {
         return SignIn::login({{"id", 9}, {"username", "demo"}}, "demo", "new-typed");
       }},
      {"the second sign-in after this one",
       [&] {
         loggedIn();
         loggedIn();
       },
       [] {
         return SignIn::login({{"id", 9}, {"username", "demo"}, {"pass", "new-site"}}, "demo", "new-typed");
       }},
  };
  // For each case, before() builds the old state and signIn() replaces it; every recorded moment
  // is then replayed as a restart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the in-memory defaults and restarting empty keeps one case's state out of the next.
    UserDefaults::standard().clear();
    restartFrom({});
    c.before();
    const Json before = state();
    std::vector<Disk> moments;
    // Each time the store calls beforeChange, the disk is recorded as it stands then, one
    // candidate point for a kill in mid sign-in; the hook is unset right after, so later restarts
    // record nothing.
    secrets->beforeChange = [&] { moments.push_back(disk()); };
    ASSERT_TRUE(c.signIn());
    secrets->beforeChange = nullptr;
    const Json after = state();
    // Guards against a case whose sign-in changes nothing, which would pass the before-or-after
    // check trivially.
    ASSERT_NE(after, before);
    // The finished disk becomes the last moment, so the loop also restarts into the completed
    // state.
    moments.push_back(disk());
    // No password of the old state is left behind.
    for (const auto& [key, value] : secrets->values) EXPECT_FALSE(value.contains("old")) << key.toStdString();

    for (size_t i = 0; i < moments.size(); ++i) {
      restartFrom(moments[i]);
      const Json found = state();
      EXPECT_TRUE(found == before || found == after) << "moment " << i << ": " << found.dump();
      // The start removes what the cut-short sign-in left of the other user.
      SignIn::removeUnnamedSlots();
      // The cleanup may only drop leftovers; the visible state must stay as found.
      EXPECT_EQ(state(), found) << "moment " << i;
      // A moment that still shows the old state may hold no "new" secret, and one showing the new
      // state no "old" secret; for example, a leftover "new-site" at an old-state moment fails
      // here.
      const char* other = found == before ? "new" : "old";
      for (const auto& [key, value] : secrets->values)
        EXPECT_FALSE(value.contains(other)) << "moment " << i << ": " << key.toStdString();
    }
    restartFrom(moments.back());
    EXPECT_EQ(state(), after);
  }
}

// Guests are applied in order after one login, each over what the previous one left. A username or
// pass that is missing or null keeps the stored credential, a present one replaces it, and the
// number 482913 is stored as the text "482913". The null record in the last row keeps u2 and
// 482913 and stores an empty object as the user record.
TEST_F(SignInTest, AGuestKeepsEachStoredCredentialItsRecordHoldsNoValueFor) {
  ASSERT_TRUE(SignIn::login(kOldRecord, "old", "old-pass"));
  const struct {
    Json record;
    const char* username;
    const char* password;
  } guests[] = {
      {Json::parse(R"({"id":5,"username":"guest@example.com"})"), "guest@example.com", "old-pass"},
      {Json::parse(R"({"username":null,"pass":null})"), "guest@example.com", "old-pass"},
      {Json::parse(R"({"username":"u2","pass":482913})"), "u2", "482913"},
      {Json(), "u2", "482913"},
  };
  for (const auto& g : guests) {
    SCOPED_TRACE(g.record.dump());
    ASSERT_TRUE(SignIn::guest(g.record));
    EXPECT_EQ(UserSetting().getUsername(), g.username);
    EXPECT_EQ(UserSetting().getPassword(), g.password);
    EXPECT_EQ(PrefSetting().ReadKey("has_login"), "YES");
    EXPECT_EQ(UserRecord::load(), g.record.is_object() ? g.record : Json::object());
  }
}

}  // namespace
