#pragma once

class BarButtonItem;
class QColor;
class QPixmap;
class QRect;
class ViewController;

// Styles a screen's bars from the settings colours. Holds no state: make one wherever needed.
class BarStyle {
 public:
  // The screen's navigation bar: bar and tint colours, the title at 17.
  void setNavigationStyle(ViewController* screen) const;
  // What screens that colour their bars set first: the navigation bar in the action colours with the title at 19,
  // and every bar button of the application in the action text colour at 15.
  void setScreenBarStyle(ViewController* screen) const;
  // One of the screen's bar buttons in the bar buttons' colour and font.
  void setItemStyle(BarButtonItem* item) const;
  // The button that shows the application's name, styled as the other bar buttons.
  void setAppNameItem(BarButtonItem* item) const;
  // The screen's tab bar, with every tab's item font.
  void setTabBarStyle(ViewController* screen) const;
  // A picture of the rectangle's size filled with the colour.
  static QPixmap imageWithColor(const QColor& color, const QRect& bounds);
};
