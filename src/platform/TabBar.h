#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class BarButton;
class QToolButton;
class TabBarItem;

// The row of tabs under a tab bar controller. Titles and icons take the tint colour on the selected tab and the
// unselected tint on the others; the selected tab is shown by its colour alone, not as a pressed button.
class TabBar : public QWidget {
  Q_OBJECT
 public:
  explicit TabBar(QWidget* parent = nullptr);

  void setItems(const QList<TabBarItem*>& items);
  void setSelectedIndex(int index);
  int selectedIndex() const { return selected_; }

  std::optional<QColor> backgroundColor() const { return background_; }
  void setBackgroundColor(const QColor& color);
  const QPixmap& backgroundImage() const { return image_; }
  void setBackgroundImage(const QPixmap& image);
  // Colour of the selected tab, and of the others.
  std::optional<QColor> tintColor() const { return tint_; }
  void setTintColor(const QColor& color);
  std::optional<QColor> unselectedItemTintColor() const { return unselectedTint_; }
  void setUnselectedItemTintColor(const QColor& color);

  // Whether the last tab stands at the reading start (rightmost right to left, leftmost left to right) and the
  // first at the far end; by default the first tab leads.
  bool lastTabAtReadingStart() const { return lastFirst_; }
  void setLastTabAtReadingStart(bool lastFirst);

  // The buttons by tab index.
  QList<QToolButton*> buttons() const;

 signals:
  void tapped(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Restyles the buttons, at once or at the end of the open styling batch; a hidden bar waits until it is shown
  // or looked at.
  void refresh();
  void restyleButtons();
  void ensureStyled() const;
  void placeButtons();

  QHBoxLayout* row_;
  QList<TabBarItem*> items_;
  QList<BarButton*> buttons_;
  int selected_ = -1;
  bool lastFirst_ = false;
  std::optional<QColor> background_;
  QPixmap image_;
  std::optional<QColor> tint_;
  std::optional<QColor> unselectedTint_;
  bool stale_ = false;
};
