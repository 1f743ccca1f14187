// The language chooser on its own: rows, the choice, and the new main tab bar it leaves for.
#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "DicFixture.h"
#include "Wait.h"
#include "i18n/m_ml_CellSelectLang.h"
#include "i18n/m_ml_VCChoseLang.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Window.h"

namespace {

class ChooserTest : public DicFixture {
 protected:
  void SetUp() override {
    DicFixture::SetUp();
    Storyboard::main().clear();
    Storyboard::main().registerScreen("tabBarMain", [] { return new ViewController(); });
    m_ml_Setting().saveLangList(qs(Json{
        {"language",
         {{{"ID", "1"}, {"slug", "fa"}, {"title", "فارسی"}, {"direction", "rtl"}, {"display", "show"}, {"icon", ""}},
          {{"ID", "2"}, {"slug", "en"}, {"title", "English"}, {"direction", "ltr"}, {"display", "show"}, {"icon", ""}},
          {{"ID", "3"},
           {"slug", "de"},
           {"title", "Deutsch"},
           {"direction", "ltr"},
           {"display", "hide"},
           {"icon", ""}}}}}.dump()));
    window = std::make_unique<Window>();
    below = new ViewController();
    window->setRootViewController(below);
    window->show();
  }
  void TearDown() override {
    window.reset();
    flushDeletes();
    UserDefaults::standard().clear();
    Window::applyLayoutDirection();
  }

  m_ml_VCChoseLang* present() {
    auto* chooser = new m_ml_VCChoseLang();
    window->rootViewController()->presentViewController(chooser, false);
    return chooser;
  }
  static QString rowTitle(m_ml_VCChoseLang* chooser, int row) {
    auto* cell = qobject_cast<m_ml_CellSelectLang*>(chooser->tablV->cellForRow(row));
    return cell ? cell->lbl->text() : QString();
  }

  std::unique_ptr<Window> window;
  QPointer<ViewController> below;
};

TEST_F(ChooserTest, ListsTheShownLanguagesUnderTheirOwnTitles) {
  chooseEnglish();  // the titles stay as the site wrote them
  m_ml_VCChoseLang* chooser = present();
  ASSERT_EQ(chooser->tablV->numberOfRows(), 2);
  EXPECT_EQ(rowTitle(chooser, 0), "فارسی");
  EXPECT_EQ(rowTitle(chooser, 1), "English");
  auto* cell = qobject_cast<m_ml_CellSelectLang*>(chooser->tablV->cellForRow(0));
  EXPECT_FALSE(cell->img->pixmap().isNull());  // the placeholder while the icon loads (here: none)
  // A title with markup shows as the site wrote it.
  EXPECT_EQ(cell->lbl->textFormat(), Qt::PlainText);
}

TEST_F(ChooserTest, NoShownLanguageGivesAnEmptyList) {
  m_ml_Setting().saveLangList(R"({"language":[{"ID":"3","slug":"de","display":"hide"}]})");
  EXPECT_EQ(present()->tablV->numberOfRows(), 0);
  m_ml_Setting().saveLangList("<html>error</html>");
  EXPECT_EQ(present()->tablV->numberOfRows(), 0);
}

TEST_F(ChooserTest, AChoiceStoresTheLanguageAndReplacesTheWholeInterface) {
  QPointer<m_ml_VCChoseLang> chooser = present();
  chooser->tablV->tapRow(1);
  EXPECT_FALSE(chooser->isVisible());  // never over the new tab bar, even before
                                       // it is destroyed
  flushDeletes();
  EXPECT_EQ(m_ml_Setting().getSelectedLangSlug(), "en");
  EXPECT_EQ(m_ml_Setting().getSelectedLangID(), 2);
  EXPECT_FALSE(m_ml_Setting::isRTL());
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  ASSERT_TRUE(window->rootViewController());
  EXPECT_EQ(window->rootViewController()->storyboardIdentifier(), "tabBarMain");
  EXPECT_EQ(window->visibleViewController(), window->rootViewController());
  EXPECT_TRUE(chooser.isNull());
  EXPECT_TRUE(below.isNull());

  // The language already selected still gives a new tab bar; Persian turns the interface back.
  QPointer<ViewController> firstTabs = window->rootViewController();
  present()->tablV->tapRow(0);
  flushDeletes();
  EXPECT_TRUE(firstTabs.isNull());
  EXPECT_EQ(window->rootViewController()->storyboardIdentifier(), "tabBarMain");
  EXPECT_EQ(m_ml_Setting().getSelectedLangSlug(), "fa");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
}

}  // namespace
