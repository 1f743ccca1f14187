/*
 * Checks that the direction stored under selected_lang_dir picks between a layout and its "L"
 * twin. It also checks that layouts registered by name build into a widget while unknown names
 * build nothing, and that the window is phone-sized and follows the stored direction. TearDown
 * removes the stored direction and restores right-to-left, so each test starts from the default.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "platform/Layouts.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"
#include "ui_TestCell.h"
#include "ui_TestCellL.h"

namespace {

// A cell with layout twins, filling its outlets from either.
class TwinCell : public QWidget {
 public:
  TwinCell() {
    // The lambda is generic because the two ui classes are different types; it copies the outlets
    // from whichever twin was built.
    Layouts::setupTwins<Ui::TestCell, Ui::TestCellL>(this, [this](auto& ui) {
      img = ui.img;
      lbl_title = ui.lbl_title;
    });
  }
  QLabel* img = nullptr;
  QLabel* lbl_title = nullptr;
};

class LayoutsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    UserDefaults::standard().remove("selected_lang_dir");
    QApplication::setLayoutDirection(Qt::RightToLeft);
  }
  static void storeDirection(const char* dir) { UserDefaults::standard().set("selected_lang_dir", Json(dir)); }
};

TEST_F(LayoutsTest, TwinIsChosenByTheStoredDirection) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    const char* layout;
    const char* title;
  };
  // Only lowercase "ltr" picks the TestCellL twin; nothing stored, "rtl" and "LTR" all give
  // TestCell with its Arabic title.
  for (const Case& c : {Case{nullptr, "TestCell", "عنوان"}, Case{"rtl", "TestCell", "عنوان"},
                        Case{"ltr", "TestCellL", "Title"}, Case{"LTR", "TestCell", "عنوان"}}) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    if (c.stored)
      storeDirection(c.stored);
    else
      UserDefaults::standard().remove("selected_lang_dir");
    EXPECT_EQ(Layouts::nameFor("TestCell"), c.layout);
    TwinCell cell;
    // The cell's object name records which twin was built.
    EXPECT_EQ(cell.objectName(), c.layout);
    ASSERT_NE(cell.lbl_title, nullptr);
    ASSERT_NE(cell.img, nullptr);
    EXPECT_EQ(cell.lbl_title->text(), c.title);  // the layout text, as laid out
  }
}

TEST_F(LayoutsTest, LayoutsByNameBuildWidgetsAndUnknownNamesBuildNothing) {
  Layouts::registerLayout("TestCell", [](QWidget* owner) { Ui::TestCell().setupUi(owner); });
  Layouts::registerLayout("TestCellL", [](QWidget* owner) { Ui::TestCellL().setupUi(owner); });
  storeDirection("ltr");
  QWidget owner;
  // With "ltr" stored, loading the twin of TestCell builds TestCellL, so its title outlet reads
  // "Title".
  ASSERT_TRUE(Layouts::loadTwin("TestCell", &owner));
  auto* title = Layouts::outlet<QLabel>(&owner, "lbl_title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Title");

  QWidget empty;
  // An unknown name returns false and leaves the owner without children.
  EXPECT_FALSE(Layouts::load("NoSuchLayout", &empty));
  EXPECT_TRUE(empty.children().isEmpty());
}

TEST_F(LayoutsTest, WindowIsPhoneSizedAndLaidOutByTheStoredDirection) {
  storeDirection("ltr");
  Window window;
  // Building the window applies the stored direction; a later change takes effect only through
  // applyLayoutDirection.
  EXPECT_EQ(window.size(), QSize(390, 844));
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  storeDirection("rtl");
  Window::applyLayoutDirection();
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
}

}  // namespace
