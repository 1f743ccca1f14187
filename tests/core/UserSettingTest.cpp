/*
 * Tests where UserSetting keeps credentials: the username goes in the defaults file and the
 * password only in the shared SecretStore. Both read "N/A" until set. After setShared(nullptr),
 * the password lands in the file at SecretStore::defaultFilePath() with mode 0600, while an
 * installed store takes and serves it with no file. KeyringSecretStore and FileSecretStore are
 * also tested alone: the first falls back to its file store when no session bus answers, and the
 * second reads an unreadable file as empty and overwrites it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "MemorySecretStore.h"
#include "core/UserSetting.h"
#include "platform/SecretStore.h"
#include "platform/UserDefaults.h"

namespace {

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UserSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SecretStore::setShared(nullptr);
    UserDefaults::standard().clear();
  }
  // The getters read the stores on each call, so a store changed behind their back shows through,
  // as the memory-store test checks.
  UserSetting user;
};

TEST_F(UserSettingTest, CredentialsReadNAUntilStoredAndSurviveARestart) {
  EXPECT_EQ(user.getUsername(), QStringLiteral("N/A"));
  EXPECT_EQ(user.getPassword(), QStringLiteral("N/A"));
  user.setUsername(QStringLiteral("ali@example.com"));
  // &, =, +, % and space are special in form encoding, so the round trip must keep them exactly as
  // typed.
  user.setPassword(QStringLiteral("p&ss=w0rd +%"));
  // Reloading the defaults and resetting the shared store together stand for a restart.
  UserDefaults::reloadStandard();
  SecretStore::setShared(nullptr);
  EXPECT_EQ(user.getUsername(), QStringLiteral("ali@example.com"));
  EXPECT_EQ(user.getPassword(), QStringLiteral("p&ss=w0rd +%"));
}

TEST_F(UserSettingTest, PasswordStaysOutOfTheDefaultsFileAndInAnOwnerOnlyFile) {
  const QString secret = QStringLiteral("Zq7-unique-secret");
  user.setUsername(QStringLiteral("someone"));
  user.setPassword(secret);
  UserDefaults::standard().synchronize();

  const QByteArray defaults = fileBytes(UserDefaults::standardPath());
  EXPECT_TRUE(defaults.contains("someone"));
  EXPECT_FALSE(defaults.contains(secret.toUtf8()));
  // Neither the password value nor its key name reaches the defaults file.
  EXPECT_FALSE(defaults.contains("user_set_pass"));

  const QString secrets = SecretStore::defaultFilePath();
  EXPECT_TRUE(fileBytes(secrets).contains(secret.toUtf8()));
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(secrets).constData(), &st), 0);
  // Only the owner's read and write bits may be set.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(UserSettingTest, PasswordGoesThroughTheSharedSecretStore) {
  auto memory = std::make_unique<MemorySecretStore>();
  MemorySecretStore* store = memory.get();
  SecretStore::setShared(std::move(memory));
  user.setPassword(QStringLiteral("from-double"));
  EXPECT_EQ(store->values[QStringLiteral("user_set_pass")], QStringLiteral("from-double"));
  // With a store installed, no default secrets file is created.
  EXPECT_FALSE(QFile::exists(SecretStore::defaultFilePath()));
  store->values[QStringLiteral("user_set_pass")] = QStringLiteral("changed");
  EXPECT_EQ(user.getPassword(), QStringLiteral("changed"));
  SecretStore::setShared(nullptr);
}

TEST(KeyringSecretStoreTest, FallsBackToTheFileWithoutASessionBus) {
  // No session bus: the keyring cannot answer, and this test never reaches a real one.
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  // A bus address on a path that does not exist makes the keyring unreachable.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarvex-test-bus");
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("secrets.json"));
  {
    KeyringSecretStore store(QStringLiteral("tarvex-test"), std::make_unique<FileSecretStore>(file));
    EXPECT_TRUE(store.write(QStringLiteral("user_set_pass"), QStringLiteral("fallback-secret")));
    QString read;
    EXPECT_TRUE(store.read(QStringLiteral("user_set_pass"), &read));
    EXPECT_EQ(read, QStringLiteral("fallback-secret"));
    EXPECT_TRUE(fileBytes(file).contains("fallback-secret"));
    store.remove(QStringLiteral("user_set_pass"));
    EXPECT_FALSE(store.read(QStringLiteral("user_set_pass"), &read));
  }
  // isNull tells an unset variable from an empty one, so the environment is restored exactly as it
  // was.
  if (bus.isNull())
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  else
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

TEST(FileSecretStoreTest, UnreadableFileReadsAsNothingAndIsReplacedOnWrite) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("secrets.json"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A JSON document cut off in the middle of a value.
    f.write("{\"user_set_pass\": ");
  }
  FileSecretStore store(file);
  QString value;
  EXPECT_FALSE(store.read(QStringLiteral("user_set_pass"), &value));
  EXPECT_TRUE(store.write(QStringLiteral("user_set_pass"), QStringLiteral("new")));
  EXPECT_TRUE(store.read(QStringLiteral("user_set_pass"), &value));
  EXPECT_EQ(value, QStringLiteral("new"));
}

}  // namespace
