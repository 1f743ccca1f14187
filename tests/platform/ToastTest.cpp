#include <gtest/gtest.h>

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
  std::unique_ptr<Window> window;
};

TEST_F(ToastTest, SeveralToastsShowAtOnceAsPlainTextAndGoAway) {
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
  EXPECT_TRUE(window->rect().contains(first->geometry()));

  EXPECT_TRUE(waitUntil([] { return Toast::visibleToasts().isEmpty(); }, 2000));
  EXPECT_EQ(Toast::shownTexts().size(), 3);  // the history stays
}

TEST(BusyIndicatorTest, ShowsOnlyWhileAnimating) {
  QWidget host;
  auto* busy = new BusyIndicator(&host);
  host.show();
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
