// The rebuild at every start: skipped when the word list is the one the dictionary was built from, never when the
// file or the list changed.
#include <QFile>
#include <QLabel>

#include "DicFixture.h"
#include "platform/Files.h"

namespace {

// SQLite counts every committed change of a database file in its header.
quint32 fileChangeCounter() {
  QFile f(DicFixture::dicPath());
  if (!f.open(QIODevice::ReadOnly) || !f.seek(24)) return 0;
  const QByteArray b = f.read(4);
  return b.size() == 4
             ? quint32(uchar(b[0])) << 24 | quint32(uchar(b[1])) << 16 | quint32(uchar(b[2])) << 8 | uchar(b[3])
             : 0;
}

class RebuildTest : public DicFixture {
 protected:
  const QString listA = wordList({{1, 87, "عنوان"}, {1, kEn, "Title"}, {1, 6, "Titel"}, {2, 234415, "ارسال"}});
  const QString listB = wordList({{1, 87, "عنوان"}, {1, kEn, "Heading"}});
  const std::vector<Row> rowsA = {{1, 87, "عنوان"}, {1, kEn, "Title"}, {1, 6, "Titel"}, {2, 234415, "ارسال"}};
  const std::vector<Row> rowsB = {{1, 87, "عنوان"}, {1, kEn, "Heading"}};

  // A later start of the app: nothing remembered but the files.
  void restart() { m_ml_Dic::forgetTranslations(); }
};

TEST_F(RebuildTest, TheSameWordListAgainWritesNothing) {
  dic.updateDic(listA);
  ASSERT_EQ(storedRows(), rowsA);
  const quint32 built = fileChangeCounter();
  ASSERT_NE(built, 0u);

  for (const QString& reply : {listA, QStringLiteral("<html>502</html>"), listA}) {
    restart();
    dic.updateDic(reply);
    EXPECT_EQ(fileChangeCounter(), built) << reply.toStdString();
  }
  EXPECT_EQ(storedRows(), rowsA);
  // The rows hold every language, so another choice needs no rebuild.
  m_ml_Setting().setLang("de", 6, "ltr");
  QLabel label("عنوان");
  dic.viewTranslater(&label);
  EXPECT_EQ(label.text(), "Titel");
}

TEST_F(RebuildTest, AChangedWordListRebuilds) {
  dic.updateDic(listA);
  restart();
  dic.updateDic(listB);
  EXPECT_EQ(storedRows(), rowsB);
  restart();
  dic.updateDic(listA);
  EXPECT_EQ(storedRows(), rowsA);
  // One letter is a change.
  restart();
  dic.updateDic(QString(listA).replace("Titel", "Titek"));
  EXPECT_EQ(std::get<2>(storedRows().at(2)), "Titek");
}

TEST_F(RebuildTest, ADeletedOrFreshlyCopiedFileIsRebuilt) {
  for (bool copiedFromBundle : {false, true}) {
    dic.updateDic(listA);
    QFile::remove(dicPath());
    if (copiedFromBundle) {
      ASSERT_TRUE(Files::copyResourceIfMissing("dic.sqlite"));
    }
    restart();
    dic.updateDic(listA);
    EXPECT_EQ(storedRows(), rowsA) << copiedFromBundle;
  }
}

TEST_F(RebuildTest, ARebuildThatCannotCommitIsDoneAtTheNextStart) {
  dic.updateDic(listA);
  {
    // Another reader holds the file: the new rows cannot be written.
    SqliteDb reader;
    ASSERT_TRUE(reader.open(dicPath(), true));
    ASSERT_TRUE(reader.exec("BEGIN"));
    SqliteStatement q = reader.prepare("SELECT count(*) FROM words");
    ASSERT_TRUE(q.step());
    restart();
    dic.updateDic(listB);
  }
  EXPECT_EQ(storedRows(), rowsA);
  restart();
  dic.updateDic(listB);
  EXPECT_EQ(storedRows(), rowsB);
}

}  // namespace
