/*
 * Tests PrefSetting::showToast. The message is looked up among code texts in the selected language
 * and falls back to itself. Each toast is shown at the top for 2 seconds as plain text. Each call
 * shows its own toast at once instead of queueing behind the last.
 */
#include <QColor>

#include "DicFixture.h"
#include "core/PrefSetting.h"
#include "platform/Toast.h"

namespace {

class ShowToastTest : public DicFixture {
 protected:
  void SetUp() override {
    DicFixture::SetUp();
    // The shown texts are cleared after the fixture's setup so every test sees only its own
    // toasts.
    Toast::clearShownTexts();
    dic.updateDic(wordList({{1, m_ml_Dic::kCodeTexts, "آگهی ارسال شد"}, {1, kEn, "Ad sent"}}));
  }
};

TEST_F(ShowToastTest, ShowsTheMessageInTheSelectedLanguage) {
  struct Case {
    bool english;
    QString message;
    QString shown;
  } cases[] = {
      {false, "آگهی ارسال شد", "آگهی ارسال شد"},
      {true, "آگهی ارسال شد", "Ad sent"},
      {true, "خطا در ارتباط", "خطا در ارتباط"},  // not in the dictionary
      {true, "", ""},
  };
  for (const Case& c : cases) {
    if (c.english) chooseEnglish();
    Toast::clearShownTexts();
    PrefSetting::showToast(c.message);
    EXPECT_EQ(Toast::shownTexts(), QStringList{c.shown}) << c.message.toStdString();
    ASSERT_FALSE(Toast::visibleToasts().isEmpty());
    Toast* toast = Toast::visibleToasts().last();
    EXPECT_EQ(toast->gravity(), Toast::Top);
    EXPECT_DOUBLE_EQ(toast->duration(), 2.0);
    EXPECT_EQ(toast->textFormat(), Qt::PlainText);
  }
}

TEST_F(ShowToastTest, ToastsAreNotQueued) {
  PrefSetting::showToast("یک");
  PrefSetting::showToast("دو");
  EXPECT_EQ(Toast::shownTexts(), (QStringList{"یک", "دو"}));
  EXPECT_GE(Toast::visibleToasts().size(), 2);
}

}  // namespace
