#include <gtest/gtest.h>

#include <QImage>
#include <QMap>
#include <cmath>
#include <memory>

#include "DicFixture.h"
#include "Wait.h"
#include "core/PrefSetting.h"
#include "platform/Toast.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace {

// Relative luminance of a colour as drawn (sRGB), for the contrast ratio of text and its background.
double luminance(QRgb rgb) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a toast's text with the toast as drawn: its commonest colour is the toast, the colour farthest from
// it the text.
double drawnContrast(const QImage& toast) {
  QMap<QRgb, int> seen;
  for (int y = 0; y < toast.height(); ++y)
    for (int x = 0; x < toast.width(); ++x) ++seen[toast.pixel(x, y)];
  QRgb ground = 0;
  for (auto it = seen.cbegin(); it != seen.cend(); ++it)
    if (it.value() > seen.value(ground)) ground = it.key();
  double best = 1;
  for (auto it = seen.cbegin(); it != seen.cend(); ++it) best = std::max(best, contrast(ground, it.key()));
  return best;
}

class ToastContrastTest : public DicFixture {};

TEST_F(ToastContrastTest, TheTextStandsOutOverWhiteAndOverBlack) {
  for (const QColor under : {QColor(Qt::white), QColor(Qt::black)}) {
    SCOPED_TRACE(under.name().toStdString());
    Window window;
    auto* screen = new ViewController();
    QPalette colours = screen->palette();
    colours.setColor(QPalette::Window, under);
    screen->setPalette(colours);
    screen->setAutoFillBackground(true);
    window.setRootViewController(screen);
    window.show();
    PrefSetting::showToast(QStringLiteral("عبارت کوتاه است"));
    ASSERT_FALSE(Toast::visibleToasts().isEmpty());
    Toast* toast = Toast::visibleToasts().last();
    ASSERT_EQ(toast->parentWidget(), &window);
    // Inside its rounded corners.
    const QRect inner = toast->geometry().adjusted(8, 8, -8, -8);
    const QImage drawn = window.grab(inner).toImage();
    EXPECT_GE(drawnContrast(drawn), 4.5);
    delete toast;
  }
}

}  // namespace
