#include "platform/GestureRecognizer.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTouchEvent>

// One per view with recognisers: it follows the presses and touches and hands each finished one to every
// recogniser of the view, so none of them can keep the others from seeing it.
class GestureRelay : public QObject {
 public:
  explicit GestureRelay(QWidget* view) : QObject(view), view_(view) {
    setObjectName(QStringLiteral("gestureRelay"));
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->installEventFilter(this);
  }

  static void ensureOn(QWidget* view) {
    if (!view->findChild<GestureRelay*>(QStringLiteral("gestureRelay"), Qt::FindDirectChildrenOnly))
      new GestureRelay(view);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != view_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) begin(mouse->position());
        return false;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) end(mouse->position());
        return false;
      }
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty()) return false;
        // From the global position: touches sent on by the application are not always mapped into the view.
        const QPointF at = view_->mapFromGlobal(touch->points().first().globalPosition());
        if (event->type() == QEvent::TouchBegin) begin(at);
        if (event->type() == QEvent::TouchEnd) end(at);
        // Taken, so the rest of the touch comes to this view.
        event->accept();
        return true;
      }
      case QEvent::TouchCancel:
        down_ = false;
        return true;
      default:
        return false;
    }
  }

 private:
  void begin(QPointF at) {
    down_ = true;
    start_ = at;
    clock_.start();
  }
  void end(QPointF at) {
    if (!down_) return;
    down_ = false;
    const qint64 elapsed = clock_.elapsed();
    for (GestureRecognizer* r : view_->findChildren<GestureRecognizer*>(Qt::FindDirectChildrenOnly))
      r->ended(start_, at, elapsed);
  }

  QPointer<QWidget> view_;
  QPointF start_;
  QElapsedTimer clock_;
  bool down_ = false;
};

GestureRecognizer::GestureRecognizer(QWidget* view) : QObject(view), view_(view) {
  if (view) GestureRelay::ensureOn(view);
}

void GestureRecognizer::removeAll(QWidget* view) {
  if (!view) return;
  for (GestureRecognizer* r : view->findChildren<GestureRecognizer*>(Qt::FindDirectChildrenOnly)) {
    r->setParent(nullptr);  // out of the view's list at once
    r->deleteLater();
  }
}
