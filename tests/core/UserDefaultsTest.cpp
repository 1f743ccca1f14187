/*
 * Exercises UserDefaults, the JSON file store behind PrefSetting: how it recovers from an
 * unreadable file, round-trips values, avoids needless writes and guards the file's permissions.
 * An unreadable standard file is moved to a sibling named with a ".corrupt-" suffix, and the store
 * starts empty yet keeps persisting later writes. Setting an equal value or removing an absent key
 * leaves the file, its modification time and revision() untouched, while a real change is on disk
 * when the call returns. SetUp clears the standard store and deletes earlier aside files, so each
 * case counts only its own.
 */
#include <gtest/gtest.h>

#include <QDateTime>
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

  // Full paths of the files beside the defaults file whose names are its file name plus
  // ".corrupt-" and any tail.
  static QStringList asideFiles() {
    const QFileInfo info(path());
    QStringList out;
    for (const QString& name : info.dir().entryList({info.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files))
      out << info.dir().filePath(name);
    return out;
  }

  // An ASSERT inside this void helper ends only the helper; the calling test goes on.
  static void overwriteFile(const QByteArray& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
};

TEST_F(UserDefaultsTest, UnreadableFileIsSetAsideAndTheStoreKeepsWorking) {
  // A settings document nested 70,000 deep once crashed every start.
  const QByteArray deep = "{\"setting\":" + QByteArray(70000, '[') + QByteArray(70000, ']') + "}";
  // A truncated nested string, plain text, an empty file, a top-level array and a top-level
  // string, which parse yet are no object, and 70,000 nested arrays; every one must count as
  // unreadable.
  const QByteArray cases[] = {"{\"setting\": \"{\\\"a\\\":", "not json at all", "", "[1, 2, 3]", "\"text\"", deep};
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.left(40).toStdString());
    // All cases share one test, so SetUp is rerun by hand to start each from an empty store with
    // no aside files.
    SetUp();
    PrefSetting().WriteKey(QStringLiteral("has_login"), QStringLiteral("YES"));
    UserDefaults::reloadStandard();
    overwriteFile(bytes);

    // This reload meets the bad bytes: has_login then reads "N/A", the value for an absent key, so
    // the store started empty.
    UserDefaults::reloadStandard();
    EXPECT_EQ(PrefSetting().ReadKey(QStringLiteral("has_login")), QStringLiteral("N/A"));
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    QFile kept(aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The aside file holds exactly the bytes that could not be read.
    EXPECT_EQ(kept.readAll(), bytes);

    // Later writes reach the file and survive the next start.
    PrefSetting().WriteKey(QStringLiteral("FIRST_TIME"), QStringLiteral("NO"));
    UserDefaults::reloadStandard();
    EXPECT_EQ(PrefSetting().ReadKey(QStringLiteral("FIRST_TIME")), QStringLiteral("NO"));
    // The later write and reload add no second aside file, so the newly written file parsed.
    EXPECT_EQ(asideFiles().size(), 1);
  }
}

// A store on its own file; the inner scope destroys it before a second store reads the same file,
// so the values come from disk. The key that was set and then removed must stay absent, so
// removals persist too.
TEST_F(UserDefaultsTest, EveryKindOfValueSurvivesARestartInAStoreOfItsOwn) {
  const QString file = QFileInfo(path()).dir().filePath(QStringLiteral("other.json"));
  QFile::remove(file);
  // Non-Latin text, a negative number, a fraction, false, null, and nulls nested in an array and
  // an object.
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

TEST_F(UserDefaultsTest, AnUnchangedValueLeavesTheFileAloneAndAChangeIsOnDiskAtOnce) {
  const QString file = QFileInfo(path()).dir().filePath(QStringLiteral("unchanged.json"));
  QFile::remove(file);
  const auto onDisk = [&] {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // Backdating the file makes any rewrite show up as a newer modification time.
  const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
  const auto markOld = [&] {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
  };
  const QString big = QString(QStringLiteral("{\"cp_ad_fields\":[\"برچسب\"]}")).repeated(2000);
  const Json values[] = {Json(ss(big)), Json::parse(R"([{"ID":"1","slug":"fa"}])"), Json::parse(R"({"a":null})")};

  UserDefaults store(file);
  // &value - values is the element's index, giving the keys k0, k1 and k2.
  for (const Json& value : values) store.set(QStringLiteral("k") + QString::number(&value - values), value);
  markOld();
  const QByteArray before = onDisk();
  const quint64 revision = store.revision();
  for (const Json& value : values) {
    SCOPED_TRACE(value.dump().substr(0, 40));
    // Json(value) is a fresh Json equal to the stored one, so equality alone must be enough to
    // leave the file alone.
    store.set(QStringLiteral("k") + QString::number(&value - values), Json(value));
    EXPECT_EQ(QFileInfo(file).lastModified(), old);
    EXPECT_EQ(onDisk(), before);
    EXPECT_EQ(store.revision(), revision);  // what readers derived from the value stays good
  }
  // Removing a key that was never stored must not rewrite the file either.
  store.remove(QStringLiteral("never stored"));
  EXPECT_EQ(QFileInfo(file).lastModified(), old);

  // Changes reach the file before the call returns, beside the values kept as they were.
  store.set(QStringLiteral("k1"), Json::array());
  EXPECT_NE(store.revision(), revision);
  Json expected = {{"k0", values[0]}, {"k1", Json::array()}, {"k2", values[2]}};
  // Only k1 changed; k0 and k2 are read back equal to what was stored.
  EXPECT_EQ(json::parse(onDisk().toStdString()), expected);
  store.remove(QStringLiteral("k0"));
  expected.erase("k0");
  EXPECT_EQ(json::parse(onDisk().toStdString()), expected);
  QFile::remove(file);
}

}  // namespace

namespace {

// After a write, the test widens the file to world-readable and plants two siblings. The reload
// must keep the data, delete the leftover with the arbitrary suffix, keep the .corrupt- file and
// restore owner-only access.
TEST_F(UserDefaultsTest, TheFileIsOwnerOnlyAndLeftoversOfAKilledWriteGo) {
  PrefSetting().WriteKey(QStringLiteral("user"), QStringLiteral("record"));
  // The mask 0x0077 covers QFileDevice's group and other bits, so zero means only the owner may
  // access the file.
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
