/*
 * Maps float values onto a horizontal track, mirrored right to left, and back again. xFor places a
 * value, valueAt turns a pointer x into a stepped value, and moveHandle is the one path by which
 * user input changes a handle: it keeps lower at or below upper and signals only on a real change.
 * Setters called from code assign their values unclamped and unsnapped and just repaint. A press
 * picks the nearer handle, which stays active for the drag and for the arrow keys.
 */
#include "platform/RangeSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kHandleRadius = 12;
constexpr int kTrackHeight = 4;
}  // namespace

RangeSlider::RangeSlider(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("rangeSlider"));
  setFocusPolicy(Qt::StrongFocus);
  setMinimumHeight(48);
}

void RangeSlider::setMinValue(float value) {
  min_ = value;
  update();
}

void RangeSlider::setMaxValue(float value) {
  max_ = value;
  update();
}

void RangeSlider::setSelectedMinimum(float value) {
  lower_ = value;
  update();
}

void RangeSlider::setSelectedMaximum(float value) {
  upper_ = value;
  update();
}

void RangeSlider::setStep(float step) { step_ = std::max(0.0f, step); }

void RangeSlider::setTintColor(const QColor& color) {
  tint_ = color;
  update();
}

void RangeSlider::setRangeColor(const QColor& color) {
  range_ = color;
  update();
}

void RangeSlider::setHandleColor(const QColor& color) {
  handle_ = color;
  update();
}

void RangeSlider::setLowerLabelColor(const QColor& color) {
  lowerLabel_ = color;
  update();
}

void RangeSlider::setUpperLabelColor(const QColor& color) {
  upperLabel_ = color;
  update();
}

void RangeSlider::setLabelFont(const QFont& font) {
  labelFont_ = font;
  update();
}

QString RangeSlider::labelText(float value) {
  // Whole values print without a decimal part and others with one: 3.0 gives "3" and 1.37 gives
  // "1.4". Whole values of 1e15 or more also take the one-decimal form.
  if (value == std::trunc(value) && std::fabs(value) < 1e15f) return QString::number(qint64(value));
  return QString::number(double(value), 'f', 1);
}

// The track starts two pixels past a handle radius, so a handle at either end is drawn whole. That
// is 14 pixels in, which gives a 240-wide slider a 212-pixel track.
double RangeSlider::trackStart() const { return kHandleRadius + 2; }

// At least 1, so valueAt never divides by zero on a very narrow slider.
double RangeSlider::trackLength() const { return std::max(1.0, width() - 2 * trackStart()); }

// The track sits a handle radius plus 4 pixels above the bottom, leaving room above the handles
// for the labels.
int RangeSlider::trackY() const { return height() - kHandleRadius - 4; }

double RangeSlider::xFor(float value) const {
  const double span = double(max_) - double(min_);
  // Worked: with min 0 and max 100, value 25 on a 212-pixel track has share 0.25. That gives x =
  // 14 + 53 = 67 left to right, or 14 + 212 - 53 = 173 right to left. An empty or reversed span
  // puts every value at the start.
  const double share = span > 0 ? std::clamp((double(value) - min_) / span, 0.0, 1.0) : 0.0;
  const double fromStart = share * trackLength();
  return isRightToLeft() ? trackStart() + trackLength() - fromStart : trackStart() + fromStart;
}

float RangeSlider::valueAt(double x) const {
  double share = std::clamp((x - trackStart()) / trackLength(), 0.0, 1.0);
  // An x outside the track clamps to its ends before mirroring.
  if (isRightToLeft()) share = 1.0 - share;
  return snapped(float(min_ + share * (double(max_) - double(min_))));
}

float RangeSlider::snapped(float value) const {
  // The upper bound is the larger of min_ and max_, so std::clamp always gets lo <= hi, even for a
  // reversed range.
  if (step_ <= 0) return std::clamp(value, min_, std::max(min_, max_));
  // Steps count from min_, not from zero: with min 1 and step 2, the value 4.2 rounds to 2 steps
  // and gives 5.
  const double steps = std::round((double(value) - min_) / step_);
  return std::clamp(float(min_ + steps * step_), min_, std::max(min_, max_));
}

QPoint RangeSlider::handleCenter(Handle handle) const {
  return QPoint(int(std::lround(xFor(handle == Handle::Lower ? lower_ : upper_))), trackY());
}

void RangeSlider::moveHandle(Handle handle, float value) {
  // The handles never cross: each stops at the other.
  if (handle == Handle::Lower)
    value = std::min(value, upper_);
  else
    value = std::max(value, lower_);
  float& target = handle == Handle::Lower ? lower_ : upper_;
  // A drag that stays within one step repaints and signals only once.
  if (target == value) return;
  target = value;
  update();
  emit selectedValuesChanged(lower_, upper_);
}

void RangeSlider::mousePressEvent(QMouseEvent* event) {
  // Only a left press on a range with max above min is handled; anything else goes to the base
  // class.
  if (event->button() != Qt::LeftButton || !(max_ > min_)) return QWidget::mousePressEvent(event);
  const double x = event->position().x();
  const double toLower = std::fabs(x - xFor(lower_));
  const double toUpper = std::fabs(x - xFor(upper_));
  if (toLower != toUpper) {
    active_ = toLower < toUpper ? Handle::Lower : Handle::Upper;
  } else {
    // Both handles at one place: the side the press lies on decides which one comes off.
    const bool towardsMax = isRightToLeft() ? x < xFor(upper_) : x > xFor(upper_);
    // Worked: with both handles at 50 in 0..100, a press right of them (left to right) takes the
    // upper handle. Both at or below the minimum also gives upper, and the next test gives lower
    // when both sit at or above the maximum.
    active_ = towardsMax || upper_ <= min_ ? Handle::Upper : Handle::Lower;
    if (lower_ >= max_) active_ = Handle::Lower;
  }
  dragging_ = true;
  // The press itself moves the chosen handle to the pointer, so a click on the track jumps there.
  moveHandle(active_, valueAt(x));
  event->accept();
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return QWidget::mouseMoveEvent(event);
  moveHandle(active_, valueAt(event->position().x()));
}

void RangeSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) return QWidget::mouseReleaseEvent(event);
  dragging_ = false;
  // The release makes the last move at the release point.
  moveHandle(active_, valueAt(event->position().x()));
}

void RangeSlider::keyPressEvent(QKeyEvent* event) {
  // Keys move by one step, or by a hundredth of the range without a step. The result is snapped,
  // so a value set in code off the grid lands on it: with step 1, 2.4 + 1 = 3.4 snaps to 3.
  const float by = step_ > 0 ? step_ : (max_ - min_) / 100;
  float delta = 0;
  switch (event->key()) {
    case Qt::Key_Right:
      // Right arrow moves toward the visual right, which is toward max left to right and toward
      // min right to left.
      delta = isRightToLeft() ? -by : by;
      break;
    case Qt::Key_Left:
      delta = isRightToLeft() ? by : -by;
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return QWidget::keyPressEvent(event);
    case Qt::Key_Space:
      // Space switches which handle the keys move; the repaint shows the change in the rim colour.
      active_ = active_ == Handle::Lower ? Handle::Upper : Handle::Lower;
      update();
      return;
    default:
      return QWidget::keyPressEvent(event);
  }
  // Nothing moves while the range is empty or reversed.
  if (!(max_ > min_)) return;
  const float now = active_ == Handle::Lower ? lower_ : upper_;
  moveHandle(active_, snapped(now + delta));
}

void RangeSlider::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int y = trackY();
  const QRectF track(trackStart(), y - kTrackHeight / 2.0, trackLength(), kTrackHeight);
  QColor faint = tint_;
  // The track is drawn in the tint at 30 percent opacity, also used for the rims of handles that
  // are not active.
  faint.setAlphaF(0.3f);
  p.setPen(Qt::NoPen);
  p.setBrush(faint);
  p.drawRoundedRect(track, 2, 2);
  const double a = xFor(lower_);
  const double b = xFor(upper_);
  p.setBrush(range_);
  // min and fabs keep the stretch right in both directions, and also when values set in code put
  // upper below lower.
  p.drawRect(QRectF(std::min(a, b), y - kTrackHeight / 2.0, std::fabs(b - a), kTrackHeight));

  p.setFont(labelFont_);
  const QFontMetrics metrics(labelFont_);
  const auto label = [&](double x, float value, const QColor& color) {
    const QString text = labelText(value);
    const int w = metrics.horizontalAdvance(text);
    // Labels centre on their handle but are pushed back inside the widget at either edge.
    const double left = std::clamp(x - w / 2.0, 0.0, double(std::max(0, width() - w)));
    p.setPen(color);
    p.drawText(QPointF(left, y - kHandleRadius - 6), text);
  };
  label(a, lower_, lowerLabel_);
  // The upper label is left out only when both handles are within a pixel and hold equal values,
  // so two labels do not print over each other.
  if (std::fabs(b - a) > 1 || lower_ != upper_) label(b, upper_, upperLabel_);

  for (const Handle h : {Handle::Lower, Handle::Upper}) {
    const QPointF c = handleCenter(h);
    // Only the active handle of a focused slider gets a rim in the range colour.
    p.setPen(QPen(hasFocus() && h == active_ ? range_ : faint, 1.5));
    p.setBrush(handle_);
    p.drawEllipse(c, kHandleRadius, kHandleRadius);
  }
}
