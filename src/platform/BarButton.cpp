/*
 * A flat tool button that paints its own state: a rounded translucent veil for hover or press,
 * then only the style's label inside custom padding. The size hints subtract the style's panel
 * size, so the padding replaces the style's margins. setTextColor overrides the button text
 * palette, or restores the defaults when given no color.
 */
#include "platform/BarButton.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

BarButton::BarButton(QWidget* parent) : QToolButton(parent) { setAutoRaise(true); }

void BarButton::setTextColor(std::optional<QColor> color) {
  if (color == color_) return;
  color_ = color;
  QPalette p = palette();
  if (color) {
    QColor faded = *color;
    // Disabled text uses the same color at 45% opacity.
    faded.setAlphaF(0.45f);
    p.setColor(QPalette::Active, QPalette::ButtonText, *color);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, *color);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, faded);
  } else {
    // A default-constructed palette supplies the standard brushes, undoing an earlier override in
    // each color group.
    const QPalette standard;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      p.setBrush(group, QPalette::ButtonText, standard.brush(group, QPalette::ButtonText));
  }
  setPalette(p);
}

void BarButton::setVeils(const QColor& hover, const QColor& pressed) {
  hoverVeil_ = hover;
  pressedVeil_ = pressed;
  update();
}

void BarButton::setCornerRadius(qreal radius) {
  radius_ = radius;
  update();
}

void BarButton::setPadding(const QMargins& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  updateGeometry();
}

QSize BarButton::sizeHint() const {
  // QToolButton measures the content (and keeps the measure until text, icon or font change); our padding takes the
  // place of the style's panel margins.
  QStyleOptionToolButton option;
  initStyleOption(&option);
  const QSize panel = style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), this);
  // For example, a 60x30 hint with a 10x8 panel gives 50x22 of content; padding of 8 left and
  // right and 4 top and bottom grows it to 66x30.
  return (QToolButton::sizeHint() - panel).expandedTo(QSize(0, 0)).grownBy(padding_);
}

// The minimum equals the hint, so layouts never squeeze the label below its padded size.
QSize BarButton::minimumSizeHint() const { return sizeHint(); }

void BarButton::paintEvent(QPaintEvent* event) {
  (void)event;
  QStylePainter painter(this);
  // A disabled button draws no veil, and pressed takes precedence over hover.
  const QColor veil = !isEnabled() ? QColor() : isDown() ? pressedVeil_ : underMouse() ? hoverVeil_ : QColor();
  if (veil.isValid() && veil.alpha() > 0) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(veil);
    painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
  }
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // Only the label: no panel, no pressed shift, no checked look; the veil above is the whole state.
  option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On | QStyle::State_Raised |
                    QStyle::State_HasFocus);
  option.rect = rect().marginsRemoved(padding_);
  painter.drawControl(QStyle::CE_ToolButtonLabel, option);
}
