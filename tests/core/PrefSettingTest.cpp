/*
 * Exercises PrefSetting over UserDefaults. Text, array and dictionary values written by key must
 * read back unchanged, also after UserDefaults::reloadStandard() reloads the store as a new launch
 * would. The other tests cover the widget helpers: setAllFonts walks a widget tree, setAwesomeFont
 * puts a named glyph and its font on a label or button, and colorFromHexString turns "#rrggbb"
 * into a colour. Each test gets a new PrefSetting from the fixture after AppFixture's setup.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "AppFixture.h"
#include "core/PrefSetting.h"
#include "platform/UserDefaults.h"

namespace {

class PrefSettingTest : public AppFixture {
 protected:
  PrefSetting pref;
};

TEST_F(PrefSettingTest, TextsReadAsStoredOrNAAndSurviveARestart) {
  // An unset key reads as "N/A", so a stored "N/A" looks the same as a missing key. A stored empty
  // string stays empty.
  EXPECT_EQ(pref.ReadKey(QStringLiteral("FIRST_TIME")), QStringLiteral("N/A"));
  const QString cases[][2] = {{QStringLiteral("has_login"), QStringLiteral("YES")},
                              {QStringLiteral("selected_lang_slug"), QStringLiteral("N/A")},
                              {QStringLiteral("selected_main_filter"), QStringLiteral("همه")},
                              {QStringLiteral("setting"), QStringLiteral(R"({"app_setting":{"a":null}})")},
                              {QStringLiteral("selected_lang_id"), QStringLiteral("")}};
  for (const auto& c : cases) pref.WriteKey(c[0], c[1]);
  // Values that read back after the reload were persisted, not only held in memory.
  UserDefaults::reloadStandard();
  for (const auto& c : cases) EXPECT_EQ(pref.ReadKey(c[0]), c[1]) << c[0].toStdString();
}

TEST_F(PrefSettingTest, ArrayReadIsACopyUntilWrittenBack) {
  EXPECT_EQ(pref.ReadArrKey(QStringLiteral("fav_list")), Json::array());
  pref.WriteArrKey(QStringLiteral("fav_list"), Json::parse(R"([{"ID":"7"}, "x", 3])"));

  // ReadArrKey returns a copy. Editing it changes nothing stored, before or after a reload, until
  // WriteArrKey is called. Worked: [{"ID":"7"},"x",3], with the first entry erased and "more"
  // appended, becomes ["x",3,"more"].
  Json list = pref.ReadArrKey(QStringLiteral("fav_list"));
  list.erase(list.begin());
  list.push_back("more");
  EXPECT_EQ(pref.ReadArrKey(QStringLiteral("fav_list")), Json::parse(R"([{"ID":"7"}, "x", 3])"));
  UserDefaults::reloadStandard();
  EXPECT_EQ(pref.ReadArrKey(QStringLiteral("fav_list")), Json::parse(R"([{"ID":"7"}, "x", 3])"));

  pref.WriteArrKey(QStringLiteral("fav_list"), list);
  UserDefaults::reloadStandard();
  EXPECT_EQ(pref.ReadArrKey(QStringLiteral("fav_list")), Json::parse(R"(["x", 3, "more"])"));
}

TEST_F(PrefSettingTest, DictionariesWithNullsReadBackEqualAfterARestart) {
  EXPECT_TRUE(pref.ReadDicKey(QStringLiteral("selected__main_filter_cat")).is_null());
  // Nulls sit at the top level, inside arrays and inside nested objects, next to an empty object.
  // All of them must survive the round trip.
  const Json ad = Json::parse(
      R"({"ID":12,"post_title":"عنوان","sold":null,"images":[null,"a.jpg"],"post_meta":{"price":[null],"x":{}}})");
  const Json favourites = Json::array({ad, ad, Json::parse(R"({"ID":"3","cats":null})")});
  pref.WriteDicKey(QStringLiteral("user_data"), ad);
  pref.WriteArrKey(QStringLiteral("fav_list"), favourites);

  UserDefaults::reloadStandard();
  EXPECT_EQ(pref.ReadDicKey(QStringLiteral("user_data")), ad);
  EXPECT_EQ(pref.ReadArrKey(QStringLiteral("fav_list")), favourites);
  // The member order of the site's records is kept.
  EXPECT_EQ(pref.ReadDicKey(QStringLiteral("user_data")).begin().key(), "ID");
}

TEST_F(PrefSettingTest, SetAllFontsReachesEveryTextLeafOfANestedTree) {
  QWidget root;
  auto* title = new QLabel(QStringLiteral("t"), &root);
  auto* panel = new QFrame(&root);
  auto* send = new QPushButton(QStringLiteral("s"), panel);
  auto* box = new QGroupBox(panel);
  auto* name = new QLineEdit(box);
  auto* check = new QCheckBox(box);
  auto* tool = new QToolButton(box);
  auto* body = new QTextEdit(&root);
  auto* plain = new QPlainTextEdit(panel);
  const QFont before = panel->font();

  // The tree is three levels deep: label, frame holding a button and a group box, the group box
  // holding a line edit, a check box and a tool button, and two text edits.
  pref.setAllFonts(&root, 17);

  const QWidget* leaves[] = {title, send, name, check, tool, body, plain};
  for (const QWidget* w : leaves) {
    SCOPED_TRACE(w->metaObject()->className());
    EXPECT_EQ(w->font().family(), PrefSetting::getFontName());
    EXPECT_EQ(w->font().pointSize(), 17);
  }
  // Containers are only changed through their children.
  EXPECT_EQ(panel->font(), before);
  EXPECT_NE(box->font().family(), PrefSetting::getFontName());

  QLabel lone;
  // A widget with no children is itself treated as the leaf and gets the font.
  pref.setAllFonts(&lone, 12);
  EXPECT_EQ(lone.font().family(), PrefSetting::getFontName());
  EXPECT_EQ(lone.font().pointSize(), 12);
}

TEST_F(PrefSettingTest, ApplicationFontIsTheBundledVazirmatn) {
  const QFont font = PrefSetting::getFont(19);
  EXPECT_EQ(PrefSetting::getFontName(), QStringLiteral("IRANSansMobileFaNum-Light"));
  EXPECT_EQ(font.pointSize(), 19);
  // getFontName reports one family name, while the font getFont builds resolves to a family
  // starting with "Vazirmatn". Only the resolved prefix is checked.
  EXPECT_TRUE(QFontInfo(font).family().startsWith(QStringLiteral("Vazirmatn")))
      << QFontInfo(font).family().toStdString();
}

TEST_F(PrefSettingTest, AwesomeFontPutsTheIconGlyphOnLabelsAndButtons) {
  QLabel label;
  // The call returns the widget it was given. It sets the text to the glyph, the point size to the
  // given size and the family to FontAwesome.
  EXPECT_EQ(pref.setAwesomeFont(QStringLiteral("star-o"), 25, &label), &label);
  EXPECT_EQ(label.text(), QString(QChar(0xf006)));
  EXPECT_EQ(label.font().pointSize(), 25);
  EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("FontAwesome"));

  QPushButton button;
  EXPECT_EQ(pref.setAwesomeFont(QStringLiteral("times"), 14, &button), &button);
  EXPECT_EQ(button.text(), QString(QChar(0xf00d)));
  EXPECT_EQ(button.font().pointSize(), 14);
  EXPECT_EQ(QFontInfo(button.font()).family(), QStringLiteral("FontAwesome"));

  const std::pair<const char*, char16_t> icons[] = {
      {"star", 0xf005},     {"newspaper-o", 0xf1ea}, {"map-marker", 0xf041}, {"info-circle", 0xf05a},
      {"language", 0xf1ab}, {"share-alt", 0xf1e0},   {"fa-user", 0xf007},    {"book", 0xf02d}};
  // "fa-user" maps to a glyph with its "fa-" prefix in place.
  for (const auto& [icon, code] : icons) {
    pref.setAwesomeFont(QString::fromLatin1(icon), 20, &label);
    EXPECT_EQ(label.text(), QString(QChar(code))) << icon;
  }
  pref.setAwesomeFont(QStringLiteral("no-such-icon"), 20, &label);
  // An unknown name clears the text instead of leaving the previous glyph.
  EXPECT_EQ(label.text(), QString());
}

TEST_F(PrefSettingTest, ColourFromHexNeverFails) {
  const std::pair<const char*, QColor> cases[] = {{"#ff0000", QColor(255, 0, 0)},
                                                  {"#00A1fF", QColor(0, 0xa1, 0xff)},
                                                  {" #102030 ", QColor(0x10, 0x20, 0x30)},
                                                  {"", Qt::black},
                                                  {"#", Qt::black},
                                                  {"#fff", Qt::black},
                                                  {"#zz0000", Qt::black},
                                                  {"#+12345", Qt::black},
                                                  {"#1234567", Qt::black}};
  for (const auto& [text, colour] : cases) {
    // Only '#' followed by exactly six hex digits of either case parses, after surrounding spaces
    // are trimmed. Every other input gives black: empty, bare '#', the three-digit form, a sign,
    // non-hex characters or seven digits. Either way alpha is 255.
    const QColor c = PrefSetting::colorFromHexString(QString::fromLatin1(text));
    EXPECT_EQ(c, colour) << text;
    EXPECT_EQ(c.alpha(), 255) << text;
  }
}

}  // namespace
