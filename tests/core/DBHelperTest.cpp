/*
 * Checks that DBHelper::getAllState reads the province names from state.sqlite in the documents
 * folder, ordered by id, and gives an empty list when the file, the table or the file format is
 * wrong. Each test starts and ends with that file deleted, so no test sees another's database.
 * makeDatabase builds a fresh file from raw SQL through the sqlite3 C API before DBHelper is
 * constructed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QSet>

#include "AppFixture.h"
#include "core/DBHelper.h"
#include "platform/Files.h"
#include "platform/UserDefaults.h"

namespace {

QString documentsCopy() { return Files::documentsFolder() + QStringLiteral("/state.sqlite"); }

void makeDatabase(const char* sql) {
  // Removing first makes sqlite3_open create a new file, so tables left by an earlier test cannot
  // clash with the CREATE TABLE below.
  QFile::remove(documentsCopy());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(documentsCopy()).constData(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

class DBHelperTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    QFile::remove(documentsCopy());
  }
  void TearDown() override {
    QFile::remove(documentsCopy());
    AppFixture::TearDown();
  }
};

TEST_F(DBHelperTest, ProvincesComeInIdOrder) {
  // Rows go in with ids 30, 2, 11. The expected order (2, 11, 30) only holds if the read sorts by
  // id rather than by insertion order.
  makeDatabase(
      "CREATE TABLE ostan (id INTEGER PRIMARY KEY, name TEXT, code TEXT);"
      "INSERT INTO ostan VALUES (30, 'یزد', 'y');"
      "INSERT INTO ostan VALUES (2, 'تهران', 't');"
      "INSERT INTO ostan VALUES (11, 'فارس', 'f');");
  EXPECT_EQ(DBHelper().getAllState(),
            (QStringList{QStringLiteral("تهران"), QStringLiteral("فارس"), QStringLiteral("یزد")}));
}

TEST_F(DBHelperTest, BundledDatabaseCopiedAtLaunchListsAHeadingThenTheProvinces) {
  ASSERT_TRUE(Files::copyResourceIfMissing(QStringLiteral("state.sqlite")));
  const QStringList names = DBHelper().getAllState();
  // 32 names: the heading at index 0 and 31 provinces after it. The set check below shows that
  // none of them repeats.
  ASSERT_EQ(names.size(), 32);
  EXPECT_EQ(names.at(0), QStringLiteral("انتخاب استان"));
  EXPECT_EQ(names.at(1), QStringLiteral("آذربایجان شرقی"));
  EXPECT_EQ(names.at(8), QStringLiteral("تهران"));
  EXPECT_EQ(names.last(), QStringLiteral("یزد"));
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 32);
}

TEST_F(DBHelperTest, MissingDatabaseOrTableGivesAnEmptyList) {
  EXPECT_TRUE(DBHelper().getAllState().isEmpty());
  // The file must still be absent, so a failed read does not leave an empty database behind.
  EXPECT_FALSE(QFile::exists(documentsCopy()));

  makeDatabase("CREATE TABLE other (id INTEGER);");
  EXPECT_TRUE(DBHelper().getAllState().isEmpty());

  QFile::remove(documentsCopy());
  // A file of plain text bytes is not a SQLite database, so opening or querying it fails and the
  // list stays empty.
  QFile junk(documentsCopy());
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("this is not a database");
  junk.close();
  EXPECT_TRUE(DBHelper().getAllState().isEmpty());
}

}  // namespace
