/*
 * Tests vcTranslate on a screen pushed onto a NavigationController. The title and the bar button
 * titles are looked up as source 234415 texts and the label inside as a source 87 text. The root
 * screen's navigation title is translated too, though only the pushed screen is passed. With
 * Persian, nothing changes.
 */
#include <QLabel>
#include <QVBoxLayout>

#include "DicFixture.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ViewController.h"

namespace {

class TitledScreen : public ViewController {
 public:
  // Gives the screen a title and, only when label is not empty, one centred QLabel in a layout;
  // text stays null otherwise.
  explicit TitledScreen(const QString& title, const QString& label = {}) {
    setTitle(title);
    if (!label.isEmpty()) {
      auto* layout = new QVBoxLayout(this);
      text = new QLabel(label);
      text->setAlignment(Qt::AlignCenter);
      layout->addWidget(text);
    }
  }
  QLabel* text = nullptr;
};

class TranslateScreenTest : public DicFixture {
 protected:
  void SetUp() override {
    DicFixture::SetUp();
    dic.updateDic(wordList({{1, 234415, "آگهی ها"},
                            {1, kEn, "Ads"},
                            {2, 234415, "ارسال"},
                            {2, kEn, "Send"},
                            {3, 234415, "بازگشت"},
                            {3, kEn, "Back"},
                            {4, 87, "قیمت"},
                            {4, kEn, "Price"},
                            {5, 234415, "خانه"},
                            {5, kEn, "Home"}}));
  }
};

TEST_F(TranslateScreenTest, TitlesAndBarButtonsGoThroughCodeTexts) {
  chooseEnglish();
  // The root is owned by nav, and screen is pushed without animation so it is the top screen when
  // translated.
  auto* root = new TitledScreen("خانه");
  NavigationController nav(root);
  auto* screen = new TitledScreen("آگهی ها", "قیمت");
  screen->navigationItem()->setRightBarButtonItem(new BarButtonItem("ارسال", screen));
  screen->navigationItem()->setLeftBarButtonItem(new BarButtonItem("بازگشت", screen));
  nav.pushViewController(screen, false);

  dic.vcTranslate(screen);
  EXPECT_EQ(screen->title(), "Ads");
  EXPECT_EQ(screen->navigationItem()->title(), "Ads");
  EXPECT_EQ(root->navigationItem()->title(), "Home");
  EXPECT_EQ(screen->navigationItem()->rightBarButtonItems().value(0)->title(), "Send");
  EXPECT_EQ(screen->navigationItem()->leftBarButtonItems().value(0)->title(), "Back");
  // The label is a source 87 text while the titles are source 234415 texts, so one call looks up
  // from both sources.
  EXPECT_EQ(screen->text->text(), "Price");
}

TEST_F(TranslateScreenTest, PersianScreenIsLeftAlone) {
  TitledScreen screen("آگهی ها", "قیمت");
  dic.vcTranslate(&screen);
  EXPECT_EQ(screen.title(), "آگهی ها");
  EXPECT_EQ(screen.text->text(), "قیمت");
}

}  // namespace
