/*
 * Acts as the widget's child event filter until the first paint event, logs one line, then
 * detaches itself and is deleted later; it never consumes the event.
 */
#include "app/FirstPaintLog.h"

#include <QEvent>
#include <QWidget>

#include "app/AppLog.h"

FirstPaintLog::FirstPaintLog(QWidget* widget, const QString& what) : QObject(widget), what_(what) {
  widget->installEventFilter(this);
}

void FirstPaintLog::watch(QWidget* widget, const QString& what) {
  if (widget) new FirstPaintLog(widget, what);
}

bool FirstPaintLog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    qCInfo(lcApp).noquote() << what_ << "is on screen";
    watched->removeEventFilter(this);
    deleteLater();
  }
  return false;
}
