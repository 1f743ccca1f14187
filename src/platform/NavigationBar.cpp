#include "platform/NavigationBar.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/BarButton.h"
#include "platform/BarButtonAppearance.h"
#include "platform/IconTint.h"
#include "platform/StylingBatch.h"

namespace {
const QMargins kButtonPadding(8, 4, 8, 4);
// Room between the bar's ends and its buttons.
constexpr int kEdge = 8;
// Room between neighbouring buttons, and between the buttons and the title.
constexpr int kSpacing = 4;
constexpr QSize kItemIconSize(24, 24);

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
  back_ = new BarButton(this);
  back_->setObjectName(QStringLiteral("backButton"));
  back_->setCornerRadius(6);
  back_->setPadding(kButtonPadding);
  connect(back_, &QToolButton::clicked, this, &NavigationBar::backTapped);
  titleLabel_ = new QLabel(this);
  titleLabel_->setObjectName(QStringLiteral("navigationTitle"));
  titleLabel_->setAlignment(Qt::AlignCenter);
  titleLabel_->setTextFormat(Qt::PlainText);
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
  return title_;
}

QToolButton* NavigationBar::backButton() const {
  ensureBuilt();
  return back_;
}

QList<QToolButton*> NavigationBar::itemButtons() const {
  ensureBuilt();
  return leftButtons_ + rightButtons_;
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
  layoutBar();
}

void NavigationBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The chevron points back in the reading direction and the ends swap.
  if (event->type() == QEvent::LayoutDirectionChange) rebuild();
}

void NavigationBar::showBackTitle(bool shown) {
  back_->setText(shown ? backTitle_ : QString());
  back_->setToolButtonStyle(shown ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

void NavigationBar::layoutBar() {
  // Each end's buttons from the bar's edge inwards: the back button and the left items at the leading end, the right
  // items at the trailing end with the last one outermost.
  QList<QToolButton*> leading;
  if (!back_->isHidden()) leading.append(back_);
  leading += leftButtons_;
  QList<QToolButton*> trailing(rightButtons_.crbegin(), rightButtons_.crend());
  const auto extent = [](const QList<QToolButton*>& row) {
    int sum = 0;
    for (const QToolButton* b : row) sum += b->sizeHint().width() + kSpacing;
    return sum;
  };
  const QFontMetricsF metrics(titleLabel_->font());
  const int wanted = int(std::ceil(metrics.horizontalAdvance(title_)));
  const auto room = [&] { return width() - 2 * kEdge - extent(leading) - extent(trailing); };
  if (!back_->isHidden()) {
    showBackTitle(!backTitle_.isEmpty());
    if (!backTitle_.isEmpty() && wanted > room()) showBackTitle(false);
  }

  // Laid out as if left to right, then mirrored for a right-to-left bar.
  const auto place = [this](QWidget* w, const QRect& logical) {
    w->setGeometry(QStyle::visualRect(layoutDirection(), rect(), logical));
  };
  const auto placeRow = [&](const QList<QToolButton*>& row, bool fromLeft) {
    int offset = kEdge;
    for (QToolButton* b : row) {
      const QSize hint = b->sizeHint();
      const int h = std::min(hint.height(), height());
      const int x = fromLeft ? offset : width() - offset - hint.width();
      place(b, QRect(x, (height() - h) / 2, hint.width(), h));
      offset += hint.width() + kSpacing;
    }
  };
  placeRow(leading, true);
  placeRow(trailing, false);

  // Centred on the whole bar where the room allows, else as near the centre as the buttons let it be.
  const int start = kEdge + extent(leading);
  const int end = width() - kEdge - extent(trailing);
  const int shown = std::clamp(wanted, 0, std::max(0, end - start));
  const int x = std::clamp((width() - shown) / 2, start, std::max(start, end - shown));
  place(titleLabel_, QRect(x, 0, shown, height()));
  titleLabel_->setText(shown > 0 ? metrics.elidedText(title_, Qt::ElideRight, shown) : QString());
}

QToolButton* NavigationBar::makeButton(BarButtonItem* item) {
  auto* button = new BarButton(this);
  button->setCornerRadius(6);
  button->setPadding(kButtonPadding);
  button->setEnabled(item->isEnabled());
  styleButton(button, item);
  if (item->icon().isNull()) {
    button->setText(item->title());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  } else {
    // An icon in the button's colour stands for the title, which the pointer and assistive tools still get.
    QColor color = button->textColor().value_or(palette().color(QPalette::ButtonText));
    if (!item->isEnabled()) color.setAlphaF(0.45f);
    button->setIconSize(kItemIconSize);
    button->setIcon(IconTint::tinted(item->icon(), color));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setToolTip(item->title());
  }
  button->setAccessibleName(item->title());
  QPointer<BarButtonItem> guarded(item);
  // Queued: the action may pop the screen and with it this bar's item.
  connect(
      button, &QToolButton::clicked, this,
      [guarded] {
        if (guarded) guarded->trigger();
      },
      Qt::QueuedConnection);
  button->show();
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
  for (QToolButton* b : leftButtons_ + rightButtons_) {
    b->hide();
    b->deleteLater();
  }
  leftButtons_.clear();
  rightButtons_.clear();
  title_ = item_ ? item_->title() : QString();
  if (titleFont_) titleLabel_->setFont(*titleFont_);
  QPalette tp = titleLabel_->palette();
  if (titleColor_) tp.setColor(QPalette::WindowText, *titleColor_);
  titleLabel_->setPalette(tp);

  const bool leftItems = item_ && !item_->leftBarButtonItems().isEmpty();
  const bool showsBack = hasBack_ && !(item_ && item_->hidesBackButton()) && !leftItems;
  back_->setVisible(showsBack);
  // A hidden back button is dressed at the rebuild that shows it; a stack's root never shows one.
  if (showsBack) {
    styleButton(back_, nullptr);
    // The title may give way to the chevron; it still names where the button leads.
    back_->setAccessibleName(backTitle_);
    // A chevron in the colour of the back title, pointing back in the reading direction, as on the phone.
    back_->setIcon(backChevron(back_->textColor().value_or(palette().color(QPalette::ButtonText)), isRightToLeft()));
  }
  if (item_) {
    for (BarButtonItem* item : item_->leftBarButtonItems()) leftButtons_.append(makeButton(item));
    for (BarButtonItem* item : item_->rightBarButtonItems()) rightButtons_.append(makeButton(item));
  }
  layoutBar();
}
