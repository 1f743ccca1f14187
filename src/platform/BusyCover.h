#pragma once

#include <QWidget>

class BusyIndicator;

// A light veil with a spinning busy indicator over a widget, for as long as the cover lives. It keeps to the
// widget's size and takes the taps meant for what it covers, so nothing there is started twice meanwhile.
class BusyCover : public QWidget {
  Q_OBJECT
 public:
  explicit BusyCover(QWidget* covered);

  BusyIndicator* indicator() const { return indicator_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void fit();

  BusyIndicator* indicator_;
};
