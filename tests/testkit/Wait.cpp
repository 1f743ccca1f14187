/*
 * Runs the Qt event loop in slices of up to 10 ms, with a 1 ms sleep between slices, so that
 * timers, sockets and posted events make progress while a test waits.
 */
#include "Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    // The condition is checked once more after the timeout, so a change made during the last slice
    // is still reported.
    if (timer.elapsed() > timeoutMs) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

void flushDeletes() {
  // Three rounds, because a deletion can post further deferred deletes.
  for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void spin(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
}
