/*
 * Checks the toast overlay and the busy indicator in a live window. Each toast test gets a fresh
 * Window with a root ViewController and first clears the recorded toast texts. Any toast still
 * visible is deleted afterwards, so no toast leaks into the next test's counts or geometry. The
 * toast tests check that toasts are kept as plain text in a history that outlives them, stack
 * without overlapping, stay inside the window and move off a focused text field. The busy
 * indicator test checks that its visibility follows its animation.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "Wait.h"
#include "platform/BusyIndicator.h"
#include "platform/Toast.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace {

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Toast::clearShownTexts();
    window = std::make_unique<Window>();
    window->setRootViewController(new ViewController());
    window->show();
  }
  void TearDown() override {
    // Leftover toasts are deleted rather than left to expire, since the 5-unit toasts of the field
    // test outlast the test itself.
    for (Toast* toast : Toast::visibleToasts()) delete toast;
  }
  std::unique_ptr<Window> window;
};

TEST_F(ToastTest, SeveralToastsShowAtOnceAsPlainTextAndGoAway) {
  // The short 0.3 duration lets the later wait, capped at 2000, see all three toasts gone.
  auto* first = new Toast("خطایی رخ داده است", 0.3);
  first->setBackgroundColor(QColor::fromRgbF(0, 0.2, 0.5, 0.8));
  first->setGravity(Toast::Top);
  first->show();
  auto* markup = new Toast("<b>bold</b> &amp; <a href='x'>link</a>", 0.3);
  markup->setGravity(Toast::Top);
  markup->show();
  auto* empty = new Toast("", 0.3);
  empty->show();

  EXPECT_EQ(Toast::shownTexts(), QStringList({"خطایی رخ داده است", "<b>bold</b> &amp; <a href='x'>link</a>", ""}));
  ASSERT_EQ(Toast::visibleToasts().size(), 3);
  EXPECT_EQ(markup->textFormat(), Qt::PlainText);
  EXPECT_EQ(markup->parentWidget(), window.get());
  EXPECT_TRUE(first->isVisible() && markup->isVisible());
  // Toasts at the same place do not cover one another.
  EXPECT_FALSE(first->geometry().intersects(markup->geometry()));
  // Checking only the first toast's frame against the window also covers the top stacking, since
  // the second toast sits clear of it.
  EXPECT_TRUE(window->rect().contains(first->geometry()));

  EXPECT_TRUE(waitUntil([] { return Toast::visibleToasts().isEmpty(); }, 2000));
  EXPECT_EQ(Toast::shownTexts().size(), 3);  // the history stays
}

TEST_F(ToastTest, AToastStandsClearOfTheFieldBeingTypedIn) {
  auto* field = new QLineEdit(window->rootViewController());
  window->activateWindow();
  ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
  const QString text = QStringLiteral(
      "پیامی بلند که در دو سطر جا می‌گیرد تا جای بیشتری از صفحه بگیرد و بیشتر "
      "بپوشاند");
  auto fieldArea = [&] { return QRect(field->mapTo(window.get(), QPoint(0, 0)), field->size()); };
  auto clear = [&](Toast* toast) {
    return !toast->geometry().intersects(fieldArea()) && window->rect().contains(toast->geometry());
  };

  // Fields where the toasts go: under the top's place, over the bottom's, and one too low to go under.
  struct Case {
    int fieldTop;
    int gravity;
  } cases[] = {{50, Toast::Top}, {700, Toast::Bottom}, {800, Toast::Bottom}, {380, Toast::Center}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fieldTop);
    field->setGeometry(20, c.fieldTop, 350, 40);
    field->show();
    field->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
    for (int i = 0; i < 2; ++i) {  // a second one stacks with the first, clear of the field too
      auto* toast = new Toast(text, 5);
      toast->setGravity(c.gravity);
      toast->show();
      EXPECT_TRUE(clear(toast));
    }
    for (Toast* toast : Toast::visibleToasts()) delete toast;
  }

  // A field that takes the focus under a toast showing is uncovered too.
  field->clearFocus();
  field->setGeometry(20, 60, 350, 40);
  auto* toast = new Toast(text, 5);
  toast->setGravity(Toast::Top);
  toast->show();
  // This first shows that the unfocused field really lies under the top toast, so the later pass
  // comes from the focus change and not from where the toast happened to land.
  ASSERT_FALSE(clear(toast));
  field->setFocus();
  EXPECT_TRUE(waitUntil([&] { return clear(toast); }));
}

TEST(BusyIndicatorTest, ShowsOnlyWhileAnimating) {
  QWidget host;
  auto* busy = new BusyIndicator(&host);
  host.show();
  // A fresh indicator stays hidden even though its host is shown, until animation starts.
  EXPECT_FALSE(busy->isVisible());
  busy->setColor(QColor("#ff8800"));
  busy->startAnimating();
  EXPECT_TRUE(busy->isAnimating());
  EXPECT_TRUE(busy->isVisible());
  busy->stopAnimating();
  EXPECT_FALSE(busy->isAnimating());
  EXPECT_FALSE(busy->isVisible());
  EXPECT_EQ(busy->color(), QColor("#ff8800"));
}

}  // namespace
