#include <QTimer>
#include <map>

#include "AccountFixture.h"
#include "platform/Keyring.h"
#include "platform/SecretStore.h"

using namespace accounttest;

namespace {

// A keyring that keeps its secrets across "restarts" of the store; answers come through the event loop.
struct SharedKeyring : Keyring {
  std::shared_ptr<std::map<QString, QString>> stored = std::make_shared<std::map<QString, QString>>();
  void read(const QString& key, Done done) override {
    QTimer::singleShot(0, [s = stored, key, done] {
      auto it = s->find(key);
      it == s->end() ? done(Outcome::NotFound, {}) : done(Outcome::Ok, it->second);
    });
  }
  void write(const QString& key, const QString& value, Done done) override {
    QTimer::singleShot(0, [s = stored, key, value, done] {
      (*s)[key] = value;
      done(Outcome::Ok, {});
    });
  }
  void remove(const QString& key, Done done) override {
    QTimer::singleShot(0, [s = stored, key, done] {
      s->erase(key);
      done(Outcome::Ok, {});
    });
  }
};

class UserRecordTest : public AppFixture {
 protected:
  // The application's store over the keyring, started as the application starts it.
  void start() {
    auto ring = std::make_unique<SharedKeyring>();
    ring->stored = keyring;
    SecretStore::setShared(
        std::make_unique<KeyringSecretStore>(std::move(ring), std::make_unique<FileSecretStore>(file)));
    UserSetting::loadSecrets();
  }

  std::shared_ptr<std::map<QString, QString>> keyring = std::make_shared<std::map<QString, QString>>();
  QString file = SecretStore::defaultFilePath();
};

TEST_F(UserRecordTest, PassComesBackAfterARestartAsSentAndNeverOutlivesItsRecord) {
  start();
  EXPECT_TRUE(UserRecord::load().is_null());

  UserRecord::store(Json::parse(R"({"id":3,"pass":482913,"username":"u","meta":null})"));
  ASSERT_TRUE(waitUntil([&] { return keyring->count(UserRecord::secretKey()) == 1; }));
  UserDefaults::reloadStandard();
  start();
  EXPECT_EQ(UserRecord::load(), Json::parse(R"({"id":3,"username":"u","meta":null,"pass":482913})"));

  // A record without a password (a guest's, say) must not pick up the one before it.
  UserRecord::store(Json::parse(R"({"id":4,"username":"guest"})"));
  EXPECT_EQ(UserRecord::load(), Json::parse(R"({"id":4,"username":"guest"})"));
  ASSERT_TRUE(waitUntil([&] { return keyring->count(UserRecord::secretKey()) == 0; }));
  start();
  EXPECT_EQ(UserRecord::load(), Json::parse(R"({"id":4,"username":"guest"})"));
}

}  // namespace
