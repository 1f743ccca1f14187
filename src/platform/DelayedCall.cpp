/*
 * Each call is a child of its owner with a single-shot timer, so deleting the owner deletes the
 * pending call. A negative delay counts as zero, and the object deletes itself once run or
 * cancelled.
 */
#include "platform/DelayedCall.h"

DelayedCall::DelayedCall(QObject* owner, int delayMs, std::function<void()> call)
    : QObject(owner), call_(std::move(call)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Moved out first, so the function outlives this object's deletion and runs only once.
    std::function<void()> call = std::move(call_);
    deleteLater();
    if (call) call();
  });
  timer_.start(std::max(0, delayMs));
}

DelayedCall* DelayedCall::after(QObject* owner, int delayMs, std::function<void()> call) {
  if (!owner) return nullptr;
  return new DelayedCall(owner, delayMs, std::move(call));
}

void DelayedCall::cancelAll(QObject* owner) {
  if (!owner) return;
  for (DelayedCall* call : owner->findChildren<DelayedCall*>(Qt::FindDirectChildrenOnly)) call->cancel();
}

void DelayedCall::cancel() {
  timer_.stop();
  call_ = nullptr;
  deleteLater();
}
