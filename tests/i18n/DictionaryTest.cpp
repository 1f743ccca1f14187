/*
 * Tests the dictionary built from a JSON word list. A rebuild keeps only the rows of the newest
 * list, and a lookup maps a text from one source to the selected language or gives the text back
 * when no row matches. Persian does no database work, and a garbled reply keeps the stored rows.
 * Nested DicSession scopes share the connection, and a rebuild replaces translations already
 * looked up.
 */
#include <QFileInfo>
#include <QLabel>

#include "DicFixture.h"
#include "i18n/DicSession.h"

namespace {

class DictionaryTest : public DicFixture {
 protected:
  // Rows that probe the matching. Word 12 has no English partner, and word 13 is ASCII text for
  // case tests. The rest hold quotes, "%", "_" and a backslash, which a lookup must match as plain
  // characters.
  void loadWords() {
    dic.updateDic(wordList({{10, 87, "عنوان"},
                            {10, kEn, "Title"},
                            {11, 234415, "ارسال"},
                            {11, kEn, "Send"},
                            {12, 87, "فقط فارسی"},
                            {13, 87, "Price"},
                            {13, kEn, "Cost"},
                            {14, 234415, "it's \"ok\""},
                            {14, kEn, "c'est bon"},
                            {15, 87, "100 تومان"},
                            {15, kEn, "100 Toman"},
                            {16, 87, "50%"},
                            {16, kEn, "half"},
                            {17, 87, "a\\b"},
                            {17, kEn, "backslash"}}));
  }
};

TEST_F(DictionaryTest, RebuildLeavesExactlyTheRowsOfTheNewList) {
  dic.updateDic(wordList({{1, 87, "قدیمی"}, {1, kEn, "old"}, {2, 87, "دیگر"}}));
  // The first entry gives word_id and lang_id as strings and the rest as numbers; the expected
  // rows read both as the same integers and put lang_id 5 under kEn.
  const QString fourEntries = QStringLiteral(
      R"({"words":[{"word_id":"20","lang_id":"87","translate":"شهر"},{"word_id":20,"lang_id":5,"translate":"City"},
                   {"word_id":21,"lang_id":234415,"translate":"خطا"},{"word_id":21,"lang_id":5,"translate":"Error"}]})");
  // The second list replaces the first rather than merging with it, so words 1 and 2 are gone
  // afterwards.
  dic.updateDic(fourEntries);
  const std::vector<Row> expected = {{20, 87, "شهر"}, {20, kEn, "City"}, {21, 234415, "خطا"}, {21, kEn, "Error"}};
  EXPECT_EQ(storedRows(), expected);

  // An entry without a text could never be found: it is left out, the others stay.
  dic.updateDic(QStringLiteral(R"({"words":[{"word_id":22,"lang_id":87,"translate":null},{"word_id":23,"lang_id":87},
                                   {"word_id":20,"lang_id":87,"translate":"شهر"}]})"));
  EXPECT_EQ(storedRows(), (std::vector<Row>{{20, 87, "شهر"}}));
}

TEST_F(DictionaryTest, LookupsFromBothSourcesAndTheirMisses) {
  loadWords();
  chooseEnglish();
  // Each case is a text, the source it is looked up from and the English text expected back; a
  // miss returns the input unchanged rather than an empty string.
  const struct {
    const char* text;
    int source;
    const char* expected;
  } cases[] = {
      {"عنوان", 87, "Title"},
      {"ارسال", 234415, "Send"},
      {"عنوان", 234415, "عنوان"},      // a layout text is not a code text
      {"ناموجود", 87, "ناموجود"},      // no source row
      {"فقط فارسی", 87, "فقط فارسی"},  // no row in the target language
      {"price", 87, "Cost"},           // ASCII case is ignored
      {"PRICE", 87, "Cost"},
      {"it's \"ok\"", 234415, "c'est bon"},  // quotes are plain text
      {"50%", 87, "half"},                   // "%" matches itself ...
      {"100%", 87, "100%"},                  // ... and nothing else
      {"100_تومان", 87, "100_تومان"},        // "_" likewise
      {"5_%", 87, "5_%"},
      {"a\\b", 87, "backslash"},
      {"a\\", 87, "a\\"},
  };
  {
    // The cases run inside one DicSession; the lone textTranslate after the block shows a lookup
    // also works with no session open.
    const DicSession session;
    for (const auto& c : cases)
      EXPECT_EQ(dic.translate(c.text, c.source, kEn), c.expected) << c.text << " " << c.source;
    // An empty text comes back empty and a null QString comes back null, so callers can still tell
    // the two apart.
    EXPECT_EQ(dic.translate(QString(""), 87, kEn), QString(""));
    EXPECT_TRUE(dic.translate(QString(), 87, kEn).isNull());
  }
  EXPECT_EQ(dic.textTranslate("ارسال"), "Send");  // a lone lookup opens the dictionary itself

  QLabel label("عنوان");
  // viewTranslater rewrites the label's own text in place with its English row.
  dic.viewTranslater(&label);
  EXPECT_EQ(label.text(), "Title");
}

// With Persian, first never chosen and then chosen with id 2, every call returns or keeps its
// input unchanged.
TEST_F(DictionaryTest, PersianDoesNoDatabaseWork) {
  loadWords();
  // The file is removed first, so any access that recreated it would show up in the last check.
  QFile::remove(dicPath());
  for (bool chosen : {false, true}) {
    if (chosen) m_ml_Setting().setLang("fa", 2, "rtl");
    QWidget screen;
    screen.setWindowTitle("ارسال");
    auto* label = new QLabel("عنوان", &screen);
    QLabel alone("عنوان");
    dic.vcTranslate(&screen);
    dic.viewTranslater(&alone);
    EXPECT_EQ(dic.textTranslate("ارسال"), "ارسال");
    EXPECT_EQ(label->text(), "عنوان");
    EXPECT_EQ(alone.text(), "عنوان");
    EXPECT_EQ(screen.windowTitle(), "ارسال");
    EXPECT_FALSE(QFileInfo::exists(dicPath()));
  }
}

TEST_F(DictionaryTest, GarbledWordListKeepsTheDictionary) {
  loadWords();
  chooseEnglish();
  const auto before = storedRows();
  // The replies are empty, not JSON, an HTML error page, a top-level array, "words" as a number,
  // "words" as an object, a wrong key and truncated JSON; none may change the rows.
  for (const char* reply : {"", "not json", "<html>503</html>", "[1,2]", R"({"words":5})", R"({"words":{}})",
                            R"({"word":[]})", R"({"words":[{"word_id":1)"}) {
    dic.updateDic(QString::fromUtf8(reply));
    EXPECT_EQ(storedRows(), before) << reply;
  }
  EXPECT_EQ(dic.textTranslate("ارسال"), "Send");
}

// Ending the inner session must not close the connection the outer one still uses, and once both
// end the file must be free for another connection.
TEST_F(DictionaryTest, AnInnerSessionLeavesTheOuterConnection) {
  loadWords();
  chooseEnglish();
  {
    const DicSession screen;
    EXPECT_EQ(dic.translate("عنوان", 87, kEn), "Title");
    {
      const DicSession toast;  // a message shown while the screen translates
      EXPECT_EQ(dic.textTranslate("ارسال"), "Send");
    }
    EXPECT_EQ(dic.translate("Price", 87, kEn), "Cost");
  }
  // All sessions ended: the file is closed and free, a rebuild from outside goes through.
  SqliteDb other;
  ASSERT_TRUE(other.open(dicPath()));
  // BEGIN EXCLUSIVE cannot succeed while another connection holds a lock on the file, so passing
  // shows the dictionary let go of it.
  EXPECT_TRUE(other.exec("BEGIN EXCLUSIVE; DELETE FROM words; COMMIT"));
  other.close();
  // Dropping remembered translations makes the next lookup read the now empty table and fall back
  // to "Price".
  m_ml_Dic::forgetTranslations();
  EXPECT_EQ(dic.translate("Price", 87, kEn), "Price");
}

// A rebuild must not leave "Send" remembered: the lookup gives "Submit", and switching to language
// 6 finds "Senden" from the same rebuild.
TEST_F(DictionaryTest, ARebuildReplacesTranslationsAlreadyLookedUp) {
  loadWords();
  chooseEnglish();
  EXPECT_EQ(dic.textTranslate("ارسال"), "Send");
  dic.updateDic(wordList({{11, 234415, "ارسال"}, {11, kEn, "Submit"}, {11, 6, "Senden"}}));
  EXPECT_EQ(dic.textTranslate("ارسال"), "Submit");
  m_ml_Setting().setLang("de", 6, "ltr");
  EXPECT_EQ(dic.textTranslate("ارسال"), "Senden");
}

// agoConvert gives each text back unchanged, whether Persian digits, empty or English.
TEST_F(DictionaryTest, AgoConvertReturnsItsText) {
  for (const QString& t : {QString("۳ دقیقه پیش"), QString(""), QString("2 hours ago")})
    EXPECT_EQ(dic.agoConvert(t), t);
}

}  // namespace
