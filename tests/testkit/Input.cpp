/*
 * Builds mouse, touch, wheel and key events and delivers each with QApplication::sendEvent, so the
 * receiver has handled it before the helper returns. Positions are given in the widget's
 * coordinates, and the global position of each event is derived with mapToGlobal. Touch events all
 * name one touch-screen device. Keys go to the focus widget, or to the active window when nothing
 * has focus.
 */
#include "Input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {
void mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
  // The changing button is always the left one, while buttons holds the state after the event:
  // LeftButton on press and move, NoButton on release.
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

const QPointingDevice* touchScreen() {
  // Created on first use and kept for the rest of the program, so every touch event names the same
  // device.
  static QPointingDevice* device =
      new QPointingDevice(QStringLiteral("test touch screen"), 1, QInputDevice::DeviceType::TouchScreen,
                          QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
  return device;
}

void touch(QWidget* widget, QEvent::Type type, QPointF at, QEventPoint::State state) {
  // The application maps the point into the widget from its global position.
  QEventPoint point(1, state, at, widget->mapToGlobal(at));
  QTouchEvent event(type, touchScreen(), Qt::NoModifier, {point});
  QApplication::sendEvent(widget, &event);
}
}  // namespace

void tapAt(QWidget* widget, QPointF at) {
  mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
  mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void dragFrom(QWidget* widget, QPointF from, QPointF to) {
  mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
  // Four moves at quarter steps: from (0,0) to (100,40) they land at (25,10), (50,20), (75,30) and
  // (100,40), so the last move ends where the release happens.
  for (int step = 1; step <= 4; ++step)
    mouse(widget, QEvent::MouseMove, from + (to - from) * step / 4.0, Qt::LeftButton);
  mouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void touchStroke(QWidget* widget, QPointF from, QPointF to) {
  touch(widget, QEvent::TouchBegin, from, QEventPoint::State::Pressed);
  touch(widget, QEvent::TouchUpdate, (from + to) / 2, QEventPoint::State::Updated);
  touch(widget, QEvent::TouchEnd, to, QEventPoint::State::Released);
}

void wheelNotches(QWidget* widget, int notches, Qt::KeyboardModifiers modifiers) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  // 120 is one notch in the wheel's eighths of a degree. For notches = -3, three events of -120
  // are sent; for 0, none.
  const int step = notches > 0 ? 120 : -120;
  for (int i = 0; i < std::abs(notches); ++i) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, step), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
  }
}

void pressKey(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* focused = QApplication::focusWidget();
  // A QPointer becomes null if the press deletes the widget, which the check before the release
  // relies on.
  QPointer<QWidget> target = focused ? focused : QApplication::activeWindow();
  if (!target) return;
  // The text a keyboard sends with the key, which text controls read.
  QString text;
  // Keys other than these four carry no text.
  if (key == Qt::Key_Tab) text = QStringLiteral("\t");
  if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
  if (key == Qt::Key_Escape) text = QStringLiteral("\x1b");
  if (key == Qt::Key_Space) text = QStringLiteral(" ");
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  // The key may have closed what it was pressed in.
  if (!target) return;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}
