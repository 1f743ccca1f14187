/*
 * Turns a finished stroke into a swipe direction and emits swiped when the recognizer watches that
 * direction.
 */
#include "platform/SwipeGestureRecognizer.h"

#include <cmath>

SwipeGestureRecognizer::SwipeGestureRecognizer(QWidget* view, Directions directions)
    : GestureRecognizer(view), directions_(directions) {}

void SwipeGestureRecognizer::ended(QPointF from, QPointF to, qint64 elapsedMs) {
  if (elapsedMs > kLongestMs) return;
  const double dx = to.x() - from.x();
  const double dy = to.y() - from.y();
  Direction direction;
  // Example: dx 60, dy 25 is Right; dx 60, dy 35 is neither, as 60 is not above 70.
  if (std::fabs(dx) >= kMinDistance && std::fabs(dx) > 2 * std::fabs(dy))
    direction = dx > 0 ? Right : Left;
  else if (std::fabs(dy) >= kMinDistance && std::fabs(dy) > 2 * std::fabs(dx))
    direction = dy > 0 ? Down : Up;
  else
    return;
  if (directions_.testFlag(direction)) emit swiped(direction);
}
