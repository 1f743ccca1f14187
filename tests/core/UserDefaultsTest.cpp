#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/PrefSetting.h"
#include "platform/UserDefaults.h"

namespace {

class UserDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserDefaults::standard().clear();
    for (const QString& f : asideFiles()) QFile::remove(f);
  }

  static QString path() { return UserDefaults::standardPath(); }

  static QStringList asideFiles() {
    const QFileInfo info(path());
    QStringList out;
    for (const QString& name : info.dir().entryList({info.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files))
      out << info.dir().filePath(name);
    return out;
  }

  static void overwriteFile(const QByteArray& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
};

TEST_F(UserDefaultsTest, UnreadableFileIsSetAsideAndTheStoreKeepsWorking) {
  // A settings document nested 70,000 deep once crashed every start.
  const QByteArray deep = "{\"setting\":" + QByteArray(70000, '[') + QByteArray(70000, ']') + "}";
  const QByteArray cases[] = {"{\"setting\": \"{\\\"a\\\":", "not json at all", "", "[1, 2, 3]", "\"text\"", deep};
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.left(40).toStdString());
    SetUp();
    PrefSetting().WriteKey(QStringLiteral("has_login"), QStringLiteral("YES"));
    UserDefaults::reloadStandard();
    overwriteFile(bytes);

    UserDefaults::reloadStandard();
    EXPECT_EQ(PrefSetting().ReadKey(QStringLiteral("has_login")), QStringLiteral("N/A"));
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    QFile kept(aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), bytes);

    // Later writes reach the file and survive the next start.
    PrefSetting().WriteKey(QStringLiteral("FIRST_TIME"), QStringLiteral("NO"));
    UserDefaults::reloadStandard();
    EXPECT_EQ(PrefSetting().ReadKey(QStringLiteral("FIRST_TIME")), QStringLiteral("NO"));
    EXPECT_EQ(asideFiles().size(), 1);
  }
}

TEST_F(UserDefaultsTest, EveryKindOfValueSurvivesARestartInAStoreOfItsOwn) {
  const QString file = QFileInfo(path()).dir().filePath(QStringLiteral("other.json"));
  QFile::remove(file);
  const Json value = Json::parse(R"({"t":"متن","n":-3,"f":2.5,"b":false,"z":null,"a":[1,"x",null,{"k":null}]})");
  {
    UserDefaults store(file);
    store.set(QStringLiteral("v"), value);
    store.set(QStringLiteral("gone"), "x");
    store.remove(QStringLiteral("gone"));
  }
  UserDefaults reread(file);
  ASSERT_NE(reread.find(QStringLiteral("v")), nullptr);
  EXPECT_EQ(*reread.find(QStringLiteral("v")), value);
  EXPECT_EQ(reread.find(QStringLiteral("gone")), nullptr);
}

}  // namespace

namespace {

TEST_F(UserDefaultsTest, TheFileIsOwnerOnlyAndLeftoversOfAKilledWriteGo) {
  PrefSetting().WriteKey(QStringLiteral("user"), QStringLiteral("record"));
  EXPECT_EQ(QFileInfo(path()).permissions() & 0x0077, 0) << std::oct << QFileInfo(path()).permissions();
  const QString leftover = path() + QStringLiteral(".aB3xY9");
  const QString other = path() + QStringLiteral(".corrupt-kept");
  for (const QString& f : {leftover, other}) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
  }
  QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  UserDefaults::reloadStandard();
  EXPECT_EQ(PrefSetting().ReadKey(QStringLiteral("user")), QStringLiteral("record"));
  EXPECT_FALSE(QFile::exists(leftover));
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_EQ(QFileInfo(path()).permissions() & 0x0077, 0);
  QFile::remove(other);
}

}  // namespace
