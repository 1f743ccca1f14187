#pragma once

class QColor;
class QPixmap;
class QRect;
class ViewController;

// Styles a screen's bars from the settings colours. Holds no state: make one wherever needed.
class BarStyle {
 public:
  // The screen's navigation bar: bar and tint colours, the title at 17.
  void setNavigationStyle(ViewController* screen) const;
  // The screen's tab bar, with every tab's item font.
  void setTabBarStyle(ViewController* screen) const;
  // A picture of the rectangle's size filled with the colour.
  static QPixmap imageWithColor(const QColor& color, const QRect& bounds);
};
