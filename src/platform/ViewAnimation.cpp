/*
 * Runs a one-shot animation of a widget's opacity or position and turns its end into a single
 * completion call. run builds a QPropertyAnimation that starts from the target's present value,
 * wraps it in a ViewAnimation parented to the view, and starts it. The wrapper takes ownership of
 * the animation. end is reached either from the animation's finished signal or from stop; it acts
 * at most once, and then deletes the wrapper later.
 */
#include "platform/ViewAnimation.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {
// Reuses an opacity effect already set on the view; otherwise it installs one at full opacity, so
// the first fade starts from fully visible.
QGraphicsOpacityEffect* opacityEffect(QWidget* view) {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
  if (!effect) {
    effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(1.0);
    view->setGraphicsEffect(effect);
  }
  return effect;
}
}  // namespace

ViewAnimation::ViewAnimation(QWidget* view, QPropertyAnimation* animation, Completion completion)
    : QObject(view), animation_(animation), completion_(std::move(completion)) {
  // Reparented to the wrapper, the animation is deleted together with it by the deleteLater in
  // end.
  animation_->setParent(this);
  connect(animation_, &QPropertyAnimation::finished, this, [this] { end(true); });
}

ViewAnimation* ViewAnimation::run(QWidget* view, QObject* target, const char* property, const QVariant& to,
                                  int durationMs, Completion completion) {
  auto* animation = new QPropertyAnimation(target, property);
  animation->setStartValue(target->property(property));
  animation->setEndValue(to);
  // A negative duration is clamped to 0.
  animation->setDuration(std::max(0, durationMs));
  auto* self = new ViewAnimation(view, animation, std::move(completion));
  animation->start();
  return self;
}

ViewAnimation* ViewAnimation::fade(QWidget* view, qreal toOpacity, int durationMs, Completion completion) {
  if (!view) return nullptr;
  return run(view, opacityEffect(view), "opacity", toOpacity, durationMs, std::move(completion));
}

ViewAnimation* ViewAnimation::slide(QWidget* view, QPoint to, int durationMs, Completion completion) {
  if (!view) return nullptr;
  return run(view, view, "pos", to, durationMs, std::move(completion));
}

qreal ViewAnimation::opacity(const QWidget* view) {
  const auto* effect = view ? qobject_cast<const QGraphicsOpacityEffect*>(view->graphicsEffect()) : nullptr;
  return effect ? effect->opacity() : 1.0;
}

void ViewAnimation::setOpacity(QWidget* view, qreal opacity) {
  if (view) opacityEffect(view)->setOpacity(opacity);
}

bool ViewAnimation::isRunning() const { return !ended_ && animation_->state() == QAbstractAnimation::Running; }

void ViewAnimation::stop() {
  // The ended_ guard makes a stop after the end, or a second stop, do nothing.
  if (ended_) return;
  animation_->stop();
  end(false);
}

void ViewAnimation::end(bool completed) {
  if (ended_) return;
  ended_ = true;
  // Marked ended first, so the completion may start the next animation of the same view.
  Completion completion = std::move(completion_);
  // The signal goes out before the completion runs, and the completion is called with the same
  // flag.
  emit finished(completed);
  if (completion) completion(completed);
  deleteLater();
}
