#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "Input.h"
#include "Wait.h"
#include "platform/DoneBar.h"
#include "platform/NavigationController.h"
#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/Window.h"

namespace {

// A screen whose first control is a text field with its Done bar, or a button.
class Form : public ViewController {
 public:
  explicit Form(bool fieldFirst) {
    auto* column = new QVBoxLayout(this);
    if (fieldFirst) {
      field = new QLineEdit();
      column->addWidget(field);
      new DoneBar(field);
    }
    button = new QPushButton(QStringLiteral("ادامه"));
    column->addWidget(button);
    column->addStretch(1);
  }
  QLineEdit* field = nullptr;
  QPushButton* button;
};

class ScreenFocusTest : public ::testing::Test {
 protected:
  void show(ViewController* root) {
    window = std::make_unique<Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    window->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
  }
  static bool editing(Form* form) { return form->field->hasFocus() || DoneBar::of(form->field)->isVisible(); }

  std::unique_ptr<Window> window;
};

TEST_F(ScreenFocusTest, AWindowOpeningOnAFormLeavesItsFieldAlone) {
  auto* form = new Form(true);
  show(new NavigationController(form));
  EXPECT_FALSE(waitUntil([&] { return editing(form); }, 200));
  pressKey(Qt::Key_Tab);  // the keys still lead into it
  EXPECT_TRUE(waitUntil([&] { return form->field->hasFocus(); }));
}

TEST_F(ScreenFocusTest, AScreenOpenedFromAControlTakesTheKeysButNoFieldStartsEditing) {
  auto* first = new Form(false);
  auto* nav = new NavigationController(first);
  show(nav);
  first->button->setFocus(Qt::TabFocusReason);

  // Opened from a focused button: the next screen's first control has the keys, unless it is a text field.
  auto* withButton = new Form(false);
  nav->pushViewController(withButton, false);
  EXPECT_TRUE(withButton->button->hasFocus());
  auto* withField = new Form(true);
  nav->pushViewController(withField, false);
  EXPECT_FALSE(editing(withField));
  EXPECT_TRUE(withField->isAncestorOf(QApplication::focusWidget()) || withField->hasFocus());
  pressKey(Qt::Key_Tab);
  EXPECT_TRUE(withField->field->hasFocus());

  // Back, the keys are where they were.
  nav->popViewController(false);
  EXPECT_TRUE(withButton->button->hasFocus());
}

TEST_F(ScreenFocusTest, ATabOpenedAfterAnotherNeverStartsEditingAndGetsBackWhatHadTheKeys) {
  auto* list = new Form(false);
  auto* form = new Form(true);
  auto* tabs = new TabBarController();
  tabs->setViewControllers({new NavigationController(list), new NavigationController(form)});
  show(tabs);
  list->button->setFocus(Qt::TabFocusReason);

  tabs->tabBar()->buttons()[1]->click();
  EXPECT_FALSE(editing(form));
  // The tab was being typed in when left: it opens again without editing.
  form->field->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(editing(form));
  tabs->setSelectedIndex(0);
  EXPECT_TRUE(list->button->hasFocus());
  tabs->setSelectedIndex(1);
  EXPECT_FALSE(editing(form));
}

TEST_F(ScreenFocusTest, AButtonInTheSitesColoursShowsARingWhileTheKeysHoldIt) {
  auto* form = new Form(false);
  form->button->setStyleSheet(QStringLiteral("background: white; border: none; outline: none; color: white;"));
  show(new NavigationController(form));
  // The button's edge, as drawn: white unless a ring lies on it.
  const auto ringShown = [&] {
    const QImage face = window->grab().toImage();
    return face.pixelColor(form->button->mapTo(window.get(), QPoint(1, form->button->height() / 2))) !=
           QColor(Qt::white);
  };
  ASSERT_FALSE(ringShown());

  pressKey(Qt::Key_Tab);
  ASSERT_TRUE(waitUntil([&] { return form->button->hasFocus(); }));
  EXPECT_TRUE(waitUntil(ringShown));
  // Pressed by the pointer, it keeps the focus but shows no ring.
  tapAt(form->button, QPointF(form->button->width() / 2.0, form->button->height() / 2.0));
  EXPECT_TRUE(waitUntil([&] { return !ringShown(); }));
}

TEST_F(ScreenFocusTest, ATabChosenWhileTheWindowIsInTheBackgroundStartsNoEditingWhenItComesBack) {
  // The window keeps a control of the first tab as the one to get the keys, but is not active.
  auto* list = new Form(false);
  auto* form = new Form(true);
  auto* tabs = new TabBarController();
  tabs->setViewControllers({new NavigationController(list), new NavigationController(form)});
  window = std::make_unique<Window>();
  window->setRootViewController(tabs);
  window->makeKeyAndVisible();
  list->button->setFocus(Qt::OtherFocusReason);
  ASSERT_FALSE(window->isActiveWindow());
  ASSERT_EQ(window->focusWidget(), list->button);

  tabs->tabBar()->buttons()[1]->click();
  window->activateWindow();
  ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
  EXPECT_FALSE(waitUntil([&] { return editing(form); }, 200));
}

}  // namespace
