#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

#include "Wait.h"
#include "platform/Keyring.h"
#include "platform/SecretStore.h"

namespace {

// A keyring that answers only when the test says so (or never).
struct SlowKeyring : Keyring {
  std::map<QString, QString> stored;
  bool answers = true;
  void read(const QString& key, Done done) override {
    later([this, key, done] {
      auto it = stored.find(key);
      if (it == stored.end())
        done(Outcome::NotFound, {});
      else
        done(Outcome::Ok, it->second);
    });
  }
  void write(const QString& key, const QString& value, Done done) override {
    later([this, key, value, done] {
      stored[key] = value;
      done(Outcome::Ok, {});
    });
  }
  void remove(const QString& key, Done done) override {
    later([this, key, done] {
      stored.erase(key);
      done(Outcome::Ok, {});
    });
  }
  void later(std::function<void()> answer) {
    if (!answers) return;
    // Answers come through the event loop, as the real keyring's do.
    QTimer::singleShot(0, [answer] { answer(); });
  }
};

class KeyringSecretStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("secrets.json"));
  const QString key = QStringLiteral("user_set_pass");
  QString inFile() {
    QString value;
    return FileSecretStore(file).read(key, &value) ? value : QStringLiteral("<none>");
  }
};

TEST_F(KeyringSecretStoreTest, WritesAreCurrentAtOnceAndNeverRunOtherEventsMeanwhile) {
  auto keyring = std::make_unique<SlowKeyring>();
  SlowKeyring* ring = keyring.get();
  KeyringSecretStore store(std::move(keyring), std::make_unique<FileSecretStore>(file));
  store.preload({key});

  bool otherEventRan = false;
  QObject scope;  // the check goes with the flag it writes, run or not
  QTimer::singleShot(0, &scope, [&] { otherEventRan = true; });
  EXPECT_TRUE(store.write(key, QStringLiteral("first")));
  EXPECT_TRUE(store.write(key, QStringLiteral("second")));
  QString value;
  EXPECT_TRUE(store.read(key, &value));
  EXPECT_EQ(value, QStringLiteral("second"));
  EXPECT_FALSE(otherEventRan);
  // Until the keyring has it, the owner-only file keeps the newest secret; afterwards the file lets it go.
  EXPECT_EQ(inFile(), QStringLiteral("second"));
  ASSERT_TRUE(waitUntil([&] { return ring->stored[key] == QStringLiteral("second"); }));
  ASSERT_TRUE(waitUntil([&] { return inFile() == QStringLiteral("<none>"); }));

  KeyringSecretStore restarted(std::make_unique<SlowKeyring>(*ring), std::make_unique<FileSecretStore>(file));
  restarted.preload({key});
  EXPECT_TRUE(restarted.read(key, &value));
  EXPECT_EQ(value, QStringLiteral("second"));
}

TEST_F(KeyringSecretStoreTest, AKeyringThatNeverAnswersLeavesTheFileInCharge) {
  FileSecretStore(file).write(key, QStringLiteral("kept"));
  {
    auto mute = std::make_unique<SlowKeyring>();
    mute->answers = false;
    KeyringSecretStore store(std::move(mute), std::make_unique<FileSecretStore>(file));
    store.preload({key});  // the file's copy is there: the keyring is not even asked
    QString value;
    EXPECT_TRUE(store.read(key, &value));
    EXPECT_EQ(value, QStringLiteral("kept"));
  }
  QFile::remove(file);
  auto mute = std::make_unique<SlowKeyring>();
  mute->answers = false;
  KeyringSecretStore store(std::move(mute), std::make_unique<FileSecretStore>(file));
  store.preload({key});  // gives up after its time-out
  QString value;
  EXPECT_FALSE(store.read(key, &value));
  EXPECT_TRUE(store.write(key, QStringLiteral("new")));
  EXPECT_TRUE(store.read(key, &value));
  EXPECT_EQ(value, QStringLiteral("new"));
  EXPECT_EQ(inFile(), QStringLiteral("new"));
  store.remove(key);
  EXPECT_FALSE(store.read(key, &value));
  EXPECT_EQ(inFile(), QStringLiteral("<none>"));
}

TEST_F(KeyringSecretStoreTest, TheSystemKeyringIsNeverWaitedForOutsideThePreload) {
  // No session bus: the keyring cannot answer, and this test never reaches a real one.
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarvex-test-bus");
  {
    KeyringSecretStore store(QStringLiteral("tarvex-test"), std::make_unique<FileSecretStore>(file));
    bool otherEventRan = false;
    QObject scope;  // the check goes with the flag it writes, run or not
    QTimer::singleShot(0, &scope, [&] { otherEventRan = true; });
    EXPECT_TRUE(store.write(key, QStringLiteral("secret")));
    QString value;
    EXPECT_TRUE(store.read(key, &value));
    store.remove(key);
    EXPECT_FALSE(otherEventRan);
    EXPECT_EQ(value, QStringLiteral("secret"));
  }
  if (bus.isNull())
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  else
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

}  // namespace
