#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Writes one log line when a widget is painted for the first time: the moment the user first sees it (start-up
// measurements wait for it).
class FirstPaintLog : public QObject {
  Q_OBJECT
 public:
  // The line says "<what> is on screen"; the watcher goes with the widget or after the line.
  static void watch(QWidget* widget, const QString& what);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FirstPaintLog(QWidget* widget, const QString& what);

  QString what_;
};
