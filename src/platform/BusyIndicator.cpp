/*
 * A 30 ms timer advances the arc's angle and repaints. Starting shows and raises the widget,
 * stopping hides it, and it lets mouse events through to what lies under it.
 */
#include "platform/BusyIndicator.h"

#include <QPainter>
#include <QTimer>

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("busyIndicator"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  timer_->setInterval(30);
  connect(timer_, &QTimer::timeout, this, [this] {
    // Twelve degrees per 30 ms tick makes one full turn every 30 ticks, 900 ms.
    angle_ = (angle_ + 12) % 360;
    update();
  });
  hide();
}

void BusyIndicator::setColor(const QColor& color) {
  color_ = color;
  update();
}

void BusyIndicator::startAnimating() {
  timer_->start();
  show();
  raise();
}

void BusyIndicator::stopAnimating() {
  timer_->stop();
  hide();
}

bool BusyIndicator::isAnimating() const { return timer_->isActive(); }

void BusyIndicator::paintEvent(QPaintEvent* event) {
  (void)event;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Three pixels are kept free on each side so the 3-pixel round-capped pen is not clipped.
  const int side = std::min(width(), height()) - 6;
  const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
  QPen pen(color_, 3);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  // Qt counts arc angles in sixteenths of a degree counter-clockwise; negating the angle turns the
  // 270-degree arc clockwise.
  painter.drawArc(box, -angle_ * 16, 270 * 16);
}
