#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/NavigationItem.h"

class QLabel;
class QToolButton;
class BarButton;

// The bar over a navigation stack: back button, the top screen's title and bar buttons, in the colours
// the screens set. The buttons keep their whole size; the title takes the room between them. Short of room, the back
// button gives up its title first (the chevron stays), then the title is shortened at its end.
class NavigationBar : public QWidget {
  Q_OBJECT
 public:
  explicit NavigationBar(QWidget* parent = nullptr);

  // Background colour.
  std::optional<QColor> barTintColor() const { return barTint_; }
  void setBarTintColor(const QColor& color);
  // Colour of the back button and of bar buttons that set none of their own.
  std::optional<QColor> tintColor() const { return tint_; }
  void setTintColor(const QColor& color);
  void setTitleTextAttributes(const QColor& color, const QFont& font);
  std::optional<QColor> titleColor() const { return titleColor_; }
  std::optional<QFont> titleFont() const { return titleFont_; }

  // Shows an item; backTitle is the title of the screen below it, empty for the stack's root.
  void showItem(NavigationItem* item, bool hasBack, const QString& backTitle);

  // The whole title, as the item has it; the bar may show it shortened.
  QString titleText() const;
  QToolButton* backButton() const;
  // The buttons shown for the item's bar button items, left ones first.
  QList<QToolButton*> itemButtons() const;

 signals:
  void backTapped();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Places the buttons at the bar's ends and the title between them.
  void layoutBar();
  void showBackTitle(bool shown);
  // Rebuilds the bar, at once or at the end of the open styling batch; a hidden bar waits until it is shown or
  // looked at, so bars of screens not shown yet cost nothing while their screens are set up.
  void rebuild();
  void rebuildNow();
  void ensureBuilt() const;
  void styleButton(BarButton* button, BarButtonItem* item) const;
  QToolButton* makeButton(BarButtonItem* item);

  QPointer<NavigationItem> item_;
  bool hasBack_ = false;
  QString backTitle_;
  QString title_;
  std::optional<QColor> barTint_;
  std::optional<QColor> tint_;
  std::optional<QColor> titleColor_;
  std::optional<QFont> titleFont_;
  BarButton* back_;
  QLabel* titleLabel_;
  QList<QToolButton*> leftButtons_;
  QList<QToolButton*> rightButtons_;
  bool stale_ = false;
};
