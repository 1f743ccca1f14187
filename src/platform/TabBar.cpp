#include "platform/TabBar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "platform/TabBarItem.h"

TabBar::TabBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tabBar"));
  setFixedHeight(49);
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(0);
}

void TabBar::setItems(const QList<TabBarItem*>& items) {
  for (TabBarItem* item : items_)
    if (item) disconnect(item, nullptr, this, nullptr);
  for (QToolButton* b : buttons_) delete b;
  buttons_.clear();
  items_ = items;
  for (int i = 0; i < items_.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(button, &QToolButton::clicked, this, [this, i] { emit tapped(i); });
    connect(items_[i], &TabBarItem::changed, this, &TabBar::refresh);
    row_->addWidget(button);
    buttons_.append(button);
  }
  refresh();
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

void TabBar::refresh() {
  for (int i = 0; i < buttons_.size(); ++i) {
    QToolButton* button = buttons_[i];
    const TabBarItem* item = items_[i];
    button->setText(item->title());
    button->setIcon(item->icon());
    button->setFont(item->font() ? *item->font() : font());
    button->setChecked(i == selected_);
    const std::optional<QColor> color = i == selected_ ? tint_ : unselectedTint_;
    button->setStyleSheet(color ? QStringLiteral("QToolButton { color: %1; }").arg(color->name(QColor::HexArgb))
                                : QString());
  }
}

void TabBar::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  if (background_) painter.fillRect(rect(), *background_);
  if (!image_.isNull()) painter.drawPixmap(rect(), image_);
}
