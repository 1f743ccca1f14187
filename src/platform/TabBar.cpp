/*
 * Lays out a fixed-height row of checkable buttons, one per tab item, and restyles them from the
 * items, the selection and the two tint colours. Every change that affects styling goes through
 * refresh, which marks a hidden bar stale and otherwise hands restyleButtons to the styling batch;
 * showEvent and buttons() bring a stale bar up to date first. placeButtons only reorders the same
 * buttons within the row.
 */
#include "platform/TabBar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "platform/BarButton.h"
#include "platform/IconTint.h"
#include "platform/StylingBatch.h"
#include "platform/TabBarItem.h"

TabBar::TabBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tabBar"));
  setFixedHeight(49);
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(0);
}

void TabBar::setItems(const QList<TabBarItem*>& items) {
  // Old items are disconnected before their buttons go, so a later change of an item no longer
  // shown does not refresh this bar.
  for (TabBarItem* item : items_)
    if (item) disconnect(item, nullptr, this, nullptr);
  for (BarButton* b : buttons_) delete b;
  buttons_.clear();
  items_ = items;
  for (int i = 0; i < items_.size(); ++i) {
    auto* button = new BarButton(this);
    button->setCheckable(true);
    button->setPadding(QMargins(0, 4, 0, 0));
    button->setVeils(QColor(127, 127, 127, 24), QColor());
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The index is captured by value, so each button reports its own tab index wherever
    // placeButtons puts it.
    connect(button, &QToolButton::clicked, this, [this, i] { emit tapped(i); });
    connect(items_[i], &TabBarItem::changed, this, &TabBar::refresh);
    buttons_.append(button);
  }
  placeButtons();
  refresh();
}

void TabBar::setLastTabAtReadingStart(bool lastFirst) {
  lastFirst_ = lastFirst;
  placeButtons();
}

void TabBar::placeButtons() {
  for (BarButton* b : buttons_) row_->removeWidget(b);
  // The row itself follows the layout direction, so its first place is the reading start.
  for (int i = 0; i < buttons_.size(); ++i) row_->addWidget(buttons_[lastFirst_ ? buttons_.size() - 1 - i : i]);
}

void TabBar::setSelectedIndex(int index) {
  selected_ = index;
  refresh();
}

void TabBar::setBackgroundColor(const QColor& color) {
  background_ = color;
  update();
}

void TabBar::setBackgroundImage(const QPixmap& image) {
  image_ = image;
  update();
}

void TabBar::setTintColor(const QColor& color) {
  tint_ = color;
  refresh();
}

void TabBar::setUnselectedItemTintColor(const QColor& color) {
  unselectedTint_ = color;
  refresh();
}

QList<QToolButton*> TabBar::buttons() const {
  ensureStyled();
  return {buttons_.begin(), buttons_.end()};
}

void TabBar::refresh() {
  // A hidden bar only marks itself stale; showEvent or buttons() restyles it later, once.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  StylingBatch::restyle(this, [this] { restyleButtons(); });
}

void TabBar::ensureStyled() const {
  // The const_cast lets the const buttons() bring the styling up to date before it hands out the
  // buttons.
  if (stale_) const_cast<TabBar*>(this)->restyleButtons();
}

void TabBar::restyleButtons() {
  stale_ = false;
  for (int i = 0; i < buttons_.size(); ++i) {
    BarButton* button = buttons_[i];
    // setItems makes one button per item, so index i pairs each button with its item.
    const TabBarItem* item = items_[i];
    button->setText(item->title());
    button->setIconSize(QSize(26, 26));
    button->setFont(item->font() ? *item->font() : font());
    button->setChecked(i == selected_);
    // A tab with no colour set keeps the item's own icon and passes an empty colour to
    // setTextColor.
    const std::optional<QColor> color = i == selected_ ? tint_ : unselectedTint_;
    button->setIcon(color ? IconTint::tinted(item->icon(), *color) : item->icon());
    button->setTextColor(color);
  }
}

void TabBar::showEvent(QShowEvent* event) {
  ensureStyled();
  QWidget::showEvent(event);
}

void TabBar::paintEvent(QPaintEvent* event) {
  // The colour is filled first and the image drawn over it, both across the whole bar.
  QWidget::paintEvent(event);
  QPainter painter(this);
  if (background_) painter.fillRect(rect(), *background_);
  if (!image_.isNull()) painter.drawPixmap(rect(), image_);
}
