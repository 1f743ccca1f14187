#pragma once

#include "platform/GestureRecognizer.h"

// A single tap on a view: a press that comes up where it went down, soon enough.
class TapGestureRecognizer : public GestureRecognizer {
  Q_OBJECT
 public:
  explicit TapGestureRecognizer(QWidget* view);

  static constexpr int kSlop = 12;        // pixels a tap may drift
  static constexpr int kLongestMs = 800;  // a longer press is no tap

 signals:
  // Where the tap fell, in the view's coordinates.
  void tapped(QPointF at);

 protected:
  void ended(QPointF from, QPointF to, qint64 elapsedMs) override;
};
