/*
 * Paints the whole check box itself: a square or circle box at the leading edge, a drawn tick
 * while checked, and wrapped text beside the box. Only user taps emit valueChanged; setOn changes
 * the state with signals blocked.
 */
#include "platform/CheckBox.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {
constexpr int kBox = 22;
constexpr int kGap = 8;
}  // namespace

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  // clicked comes from user presses and click(), never from setChecked, which keeps valueChanged a
  // user-only signal.
  connect(this, &QCheckBox::clicked, this, [this](bool on) { emit valueChanged(on); });
}

void CheckBox::setOn(bool on) {
  const QSignalBlocker quiet(this);
  setChecked(on);
  update();
}

void CheckBox::setBoxType(BoxType type) {
  boxType_ = type;
  update();
}

void CheckBox::setTintColor(const QColor& color) {
  tint_ = color;
  update();
}

void CheckBox::setOnFillColor(const QColor& color) {
  fill_ = color;
  update();
}

void CheckBox::setCheckColor(const QColor& color) {
  check_ = color;
  update();
}

QSize CheckBox::sizeHint() const {
  const QFontMetrics metrics(font());
  const int textWidth = text().isEmpty() ? 0 : kGap + metrics.horizontalAdvance(text());
  // Two pixels of room around the box; with a 12-pixel-wide text and a 16-pixel font height the
  // hint is 22+4+8+12 = 46 by max(26, 20) = 26.
  return {kBox + 4 + textWidth, std::max(kBox + 4, metrics.height() + 4)};
}

QRect CheckBox::boxRect() const {
  const int y = (height() - kBox) / 2;
  // In right-to-left layouts the box sits two pixels from the right edge and the text goes to its
  // left.
  const int x = isRightToLeft() ? width() - kBox - 2 : 2;
  return {x, y, kBox, kBox};
}

void CheckBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Inset by half the 1.5-pixel pen so the stroke stays inside the box.
  const QRectF box = QRectF(boxRect()).adjusted(0.75, 0.75, -0.75, -0.75);
  const bool on = isChecked();
  p.setPen(QPen(on ? fill_ : tint_, 1.5));
  p.setBrush(on ? fill_ : Qt::transparent);
  if (boxType_ == BoxType::Circle)
    p.drawEllipse(box);
  else
    p.drawRoundedRect(box, 3, 3);
  if (on) {
    QPainterPath mark;
    // The tick's points are fractions of the box, so it scales with the box.
    mark.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
    mark.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
    mark.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
    p.setPen(QPen(check_, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
  }
  if (!text().isEmpty()) {
    QRect textRect = rect();
    if (isRightToLeft())
      textRect.setRight(boxRect().left() - kGap);
    else
      textRect.setLeft(boxRect().right() + kGap);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect,
               int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter)) | Qt::TextWordWrap,
               text());
  }
}
