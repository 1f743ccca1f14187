#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A call on the main loop after a delay, owned by an object (a view): it never runs once its owner is gone,
// and can be cancelled until it has run. Callers keep it in a QPointer; it deletes itself when done.
class DelayedCall : public QObject {
  Q_OBJECT
 public:
  static DelayedCall* after(QObject* owner, int delayMs, std::function<void()> call);
  // Cancels every call the owner still has pending.
  static void cancelAll(QObject* owner);

  bool isPending() const { return timer_.isActive(); }
  void cancel();

 private:
  DelayedCall(QObject* owner, int delayMs, std::function<void()> call);

  QTimer timer_;
  std::function<void()> call_;
};
