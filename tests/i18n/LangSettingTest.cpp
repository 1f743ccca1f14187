/*
 * Tests the language choice that m_ml_Setting keeps in user defaults. Saving a server list selects
 * the single language marked "show" when there is exactly one. Any other list leaves an explicit
 * setLang choice as it was. With nothing chosen, the setting reads as Persian right to left, and
 * only the exact direction "ltr" is left to right.
 */
#include <gtest/gtest.h>

#include "core/PrefSetting.h"
#include "i18n/m_ml_Setting.h"
#include "platform/UserDefaults.h"

namespace {

// SetUp clears user defaults so every test starts with nothing chosen; pref reads the raw keys
// behind the typed getters.
class LangSettingTest : public ::testing::Test {
 protected:
  void SetUp() override { UserDefaults::standard().clear(); }
  PrefSetting pref;
  m_ml_Setting setting;
};

// Only English has display "show"; shownId is spliced in as written, so "5" gives a numeric ID and
// "\"5\"" a string one.
QString listWith(const QString& shownId) {
  return QStringLiteral(
             R"({"language":[
      {"ID":2,"slug":"fa","title":"فارسی","icon":"http://x/fa.png","direction":"rtl","display":"hide"},
      {"ID":%1,"slug":"en","title":"English","icon":"http://x/en.png","direction":"ltr","display":"show"},
      {"ID":9,"slug":"ar","title":"العربية","icon":"http://x/ar.png","direction":"rtl","display":"no"}]})")
      .arg(shownId);
}

TEST_F(LangSettingTest, OneShownLanguageIsSelectedWhateverTheTypeOfItsId) {
  for (const QString& id : {QStringLiteral("5"), QStringLiteral("\"5\"")}) {
    SCOPED_TRACE(id.toStdString());
    UserDefaults::standard().clear();
    setting.saveLangList(listWith(id));

    EXPECT_TRUE(setting.hasOneLang());
    EXPECT_EQ(pref.ReadKey("selected_lang_slug"), "en");
    EXPECT_EQ(pref.ReadKey("selected_lang_id"), "5");
    EXPECT_EQ(pref.ReadKey("selected_lang_dir"), "ltr");
    EXPECT_EQ(setting.getSelectedLangID(), 5);
    EXPECT_EQ(setting.getSelectedLangSlug(), "en");
    EXPECT_FALSE(m_ml_Setting::isRTL());
    // The stored list holds only the shown language, not the hidden ones.
    ASSERT_EQ(setting.getLangList().size(), 1);
    EXPECT_EQ(setting.getLangList().first().title, "English");
  }
}

TEST_F(LangSettingTest, NoOrSeveralShownLanguagesAnswerNoAndKeepTheSelection) {
  const QString twoShown = QStringLiteral(
      R"({"language":[{"ID":1,"slug":"en","direction":"ltr","display":"show"},
                      {"ID":3,"slug":"de","direction":"ltr","display":"show"}]})");
  const QString noneShown = QStringLiteral(R"({"language":[{"ID":1,"slug":"en","display":"hide"}]})");
  // Nothing saved, two shown, none shown, an empty array, an object in place of the array and an
  // HTML page: none names one language.
  for (const QString& stored : {QString(), twoShown, noneShown, QStringLiteral("{\"language\":[]}"),
                                QStringLiteral("{\"language\":{}}"), QStringLiteral("<html>busy</html>")}) {
    SCOPED_TRACE(stored.toStdString());
    UserDefaults::standard().clear();
    if (!stored.isNull()) setting.saveLangList(stored);
    setting.setLang("ar", 9, "rtl");

    EXPECT_FALSE(setting.hasOneLang());
    EXPECT_EQ(setting.getSelectedLangSlug(), "ar");
    EXPECT_EQ(setting.getSelectedLangID(), 9);
    EXPECT_TRUE(m_ml_Setting::isRTL());
  }
  EXPECT_EQ(setting.getLangList().size(), 0);
}

TEST_F(LangSettingTest, NothingChosenReadsAsPersianRightToLeft) {
  EXPECT_EQ(setting.getSelectedLangSlug(), "fa");
  EXPECT_EQ(setting.getSelectedLangID(), 0);
  EXPECT_TRUE(m_ml_Setting::isRTL());
  EXPECT_TRUE(setting.getLangList().isEmpty());
  EXPECT_FALSE(setting.hasOneLang());
  // "N/A" is what ReadKey gives for a key never written.
  EXPECT_EQ(pref.ReadKey("selected_lang_slug"), "N/A");
}

TEST_F(LangSettingTest, OnlyExactLtrIsLeftToRight) {
  const struct {
    const char* dir;
    bool rtl;
  } cases[] = {{"ltr", false}, {"LTR", true}, {"Ltr", true}, {"rtl", true}, {"", true}, {" ltr", true}};
  for (const auto& c : cases) {
    setting.setLang("xx", 1, c.dir);
    EXPECT_EQ(m_ml_Setting::isRTL(), c.rtl) << c.dir;
  }
}

}  // namespace
