#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class GestureRelay;

// Watches the presses and touches on a view and recognises a gesture in them. A recogniser belongs to its view
// and dies with it; presses that land on a child which takes them (a button, say) are the child's own. Several
// recognisers on one view each see every press.
class GestureRecognizer : public QObject {
  Q_OBJECT
 public:
  QWidget* view() const { return view_; }
  // Removes every recogniser of the view.
  static void removeAll(QWidget* view);

 protected:
  explicit GestureRecognizer(QWidget* view);
  // A press, mouse or touch, went down and came up: positions in the view's coordinates.
  virtual void ended(QPointF from, QPointF to, qint64 elapsedMs) = 0;

 private:
  friend class GestureRelay;
  QPointer<QWidget> view_;
};
