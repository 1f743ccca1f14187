#pragma once

#include "platform/GestureRecognizer.h"

// A quick stroke across a view in one of the directions it watches for: long enough, mostly along one axis and
// done within a second.
class SwipeGestureRecognizer : public GestureRecognizer {
  Q_OBJECT
 public:
  enum Direction { Right = 1, Left = 2, Up = 4, Down = 8 };
  Q_DECLARE_FLAGS(Directions, Direction)

  SwipeGestureRecognizer(QWidget* view, Directions directions);

  Directions directions() const { return directions_; }

  static constexpr int kMinDistance = 40;
  static constexpr int kLongestMs = 1000;

 signals:
  void swiped(SwipeGestureRecognizer::Direction direction);

 protected:
  void ended(QPointF from, QPointF to, qint64 elapsedMs) override;

 private:
  Directions directions_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SwipeGestureRecognizer::Directions)
