/*
 * Reports a tap when a press ends within kSlop pixels and kLongestMs milliseconds of its start.
 */
#include "platform/TapGestureRecognizer.h"

#include <QLineF>

TapGestureRecognizer::TapGestureRecognizer(QWidget* view) : GestureRecognizer(view) {}

void TapGestureRecognizer::ended(QPointF from, QPointF to, qint64 elapsedMs) {
  if (QLineF(from, to).length() <= kSlop && elapsedMs <= kLongestMs) emit tapped(to);
}
