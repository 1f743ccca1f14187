#include "platform/NavigationBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "platform/BarButton.h"
#include "platform/BarButtonAppearance.h"
#include "platform/StylingBatch.h"

namespace {
const QMargins kButtonPadding(8, 4, 8, 4);

QIcon backChevron(const QColor& color, bool pointsRight) {
  constexpr int kSide = 44;
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const double tip = pointsRight ? kSide * 0.68 : kSide * 0.32;
  const double tail = pointsRight ? kSide * 0.38 : kSide * 0.62;
  const QPointF points[] = {{tail, kSide * 0.18}, {tip, kSide * 0.5}, {tail, kSide * 0.82}};
  painter.drawPolyline(points, 3);
  painter.end();
  return QIcon(pixmap);
}
}  // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("navigationBar"));
  setAutoFillBackground(true);
  setFixedHeight(44);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 0, 8, 0);
  back_ = new BarButton(this);
  back_->setObjectName(QStringLiteral("backButton"));
  back_->setCornerRadius(6);
  back_->setPadding(kButtonPadding);
  back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(back_, &QToolButton::clicked, this, &NavigationBar::backTapped);
  left_ = new QHBoxLayout();
  right_ = new QHBoxLayout();
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("navigationTitle"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setTextFormat(Qt::PlainText);
  row->addWidget(back_);
  row->addLayout(left_);
  row->addStretch(1);
  row->addLayout(right_);
  connect(&BarButtonAppearance::shared(), &BarButtonAppearance::changed, this, &NavigationBar::rebuild);
  rebuild();
}

void NavigationBar::setBarTintColor(const QColor& color) {
  barTint_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

void NavigationBar::setTintColor(const QColor& color) {
  tint_ = color;
  rebuild();
}

void NavigationBar::setTitleTextAttributes(const QColor& color, const QFont& font) {
  titleColor_ = color;
  titleFont_ = font;
  rebuild();
}

void NavigationBar::showItem(NavigationItem* item, bool hasBack, const QString& backTitle) {
  if (item_) disconnect(item_, nullptr, this, nullptr);
  item_ = item;
  hasBack_ = hasBack;
  backTitle_ = backTitle;
  if (item_) connect(item_, &NavigationItem::changed, this, &NavigationBar::rebuild);
  rebuild();
}

QString NavigationBar::titleText() const {
  ensureBuilt();
  return title_->text();
}

QToolButton* NavigationBar::backButton() const {
  ensureBuilt();
  return back_;
}

QList<QToolButton*> NavigationBar::itemButtons() const {
  ensureBuilt();
  return buttons_;
}

void NavigationBar::ensureBuilt() const {
  if (stale_) const_cast<NavigationBar*>(this)->rebuildNow();
}

void NavigationBar::styleButton(BarButton* button, BarButtonItem* item) const {
  std::optional<QColor> color = item ? item->tintColor() : std::nullopt;
  if (!color) color = BarButtonAppearance::shared().color();
  if (!color) color = tint_;
  std::optional<QFont> font = item ? item->font() : std::nullopt;
  if (!font) font = BarButtonAppearance::shared().font();
  button->setFont(font ? *font : QFont());
  button->setTextColor(color);
  // Hover and press lay a veil of the text colour under the text, so the title stays readable whatever the bar's
  // colour.
  QColor hover = color.value_or(QColor(127, 127, 127));
  QColor pressed = hover;
  hover.setAlphaF(0.18f);
  pressed.setAlphaF(0.32f);
  button->setVeils(hover, pressed);
}

void NavigationBar::showEvent(QShowEvent* event) {
  ensureBuilt();
  QWidget::showEvent(event);
}

void NavigationBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeTitle();
}

void NavigationBar::placeTitle() {
  // The title is centred on the whole bar, not on the room between the buttons, and kept clear of them.
  if (layout()) layout()->activate();
  int side = 8;
  QList<QWidget*> beside{back_};
  for (QToolButton* b : buttons_) beside.append(b);
  for (const QWidget* w : beside) {
    if (!w || w->isHidden()) continue;
    const QRect g = w->geometry();
    side = std::max(side, g.center().x() < width() / 2 ? g.right() + 1 : width() - g.left());
  }
  title_->setGeometry(side, 0, std::max(0, width() - 2 * side), height());
}

QToolButton* NavigationBar::makeButton(BarButtonItem* item) {
  auto* button = new BarButton(this);
  button->setCornerRadius(6);
  button->setPadding(kButtonPadding);
  button->setText(item->title());
  button->setIcon(item->icon());
  button->setToolButtonStyle(item->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
  button->setEnabled(item->isEnabled());
  styleButton(button, item);
  QPointer<BarButtonItem> guarded(item);
  // Queued: the action may pop the screen and with it this bar's item.
  connect(
      button, &QToolButton::clicked, this,
      [guarded] {
        if (guarded) guarded->trigger();
      },
      Qt::QueuedConnection);
  buttons_.append(button);
  return button;
}

void NavigationBar::rebuild() {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  StylingBatch::restyle(this, [this] { rebuildNow(); });
}

void NavigationBar::rebuildNow() {
  stale_ = false;
  for (QToolButton* b : buttons_) {
    b->hide();
    b->deleteLater();
  }
  buttons_.clear();
  title_->setText(item_ ? item_->title() : QString());
  if (titleFont_) title_->setFont(*titleFont_);
  QPalette tp = title_->palette();
  if (titleColor_) tp.setColor(QPalette::WindowText, *titleColor_);
  title_->setPalette(tp);

  const bool leftItems = item_ && !item_->leftBarButtonItems().isEmpty();
  const bool showsBack = hasBack_ && !(item_ && item_->hidesBackButton()) && !leftItems;
  back_->setVisible(showsBack);
  // A hidden back button is dressed at the rebuild that shows it; a stack's root never shows one.
  if (showsBack) {
    back_->setText(backTitle_);
    styleButton(back_, nullptr);
    // A chevron in the colour of the back title, pointing back in the reading direction, as on the phone.
    back_->setIcon(backChevron(back_->textColor().value_or(palette().color(QPalette::ButtonText)), isRightToLeft()));
  }
  if (!item_) return placeTitle();
  for (BarButtonItem* item : item_->leftBarButtonItems()) left_->addWidget(makeButton(item));
  for (BarButtonItem* item : item_->rightBarButtonItems()) right_->addWidget(makeButton(item));
  placeTitle();
}
