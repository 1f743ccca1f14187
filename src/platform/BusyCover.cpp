/*
 * Covers its parent as a child widget: it paints a translucent white veil and centres a running
 * busy indicator. An event filter on the parent refits it on every resize, and it accepts mouse
 * and wheel events so none reach the widgets beneath.
 */
#include "platform/BusyCover.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/BusyIndicator.h"

BusyCover::BusyCover(QWidget* covered) : QWidget(covered), indicator_(new BusyIndicator(this)) {
  covered->installEventFilter(this);
  fit();
  show();
  raise();
  indicator_->startAnimating();
}

void BusyCover::fit() {
  setGeometry(parentWidget()->rect());
  const QSize side = indicator_->sizeHint();
  // Centres the indicator at its size hint; a 300 by 200 cover with a 36 by 36 hint puts it at
  // (132, 82).
  indicator_->setGeometry(QRect(QPoint((width() - side.width()) / 2, (height() - side.height()) / 2), side));
}

bool BusyCover::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) fit();
  return QWidget::eventFilter(watched, event);
}

void BusyCover::paintEvent(QPaintEvent* event) {
  (void)event;
  QPainter(this).fillRect(rect(), QColor(255, 255, 255, 120));
}

void BusyCover::mousePressEvent(QMouseEvent* event) { event->accept(); }
void BusyCover::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void BusyCover::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void BusyCover::wheelEvent(QWheelEvent* event) { event->accept(); }
