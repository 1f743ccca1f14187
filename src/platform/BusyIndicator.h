/*
 * The spin state is a timer plus an angle in degrees, and the widget asks for a 36 by 36 square
 * unless its owner sets another geometry.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// A spinning circular busy indicator, hidden while stopped.
class BusyIndicator : public QWidget {
  Q_OBJECT
 public:
  explicit BusyIndicator(QWidget* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const;

  QSize sizeHint() const override { return {36, 36}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_{0x33, 0x66, 0x99};
  QTimer* timer_;
  int angle_ = 0;
};
