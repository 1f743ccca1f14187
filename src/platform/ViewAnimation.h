#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariant>
#include <functional>

class QPropertyAnimation;
class QWidget;

// A fade or a slide of one view over a given time. It belongs to the view: when the view goes, the animation
// goes with it and its completion is never called. Otherwise the completion runs once, when the animation
// ends: with true when it ran its course, with false when it was stopped.
class ViewAnimation : public QObject {
  Q_OBJECT
 public:
  using Completion = std::function<void(bool finished)>;

  // Fades the view from its present opacity to the given one.
  static ViewAnimation* fade(QWidget* view, qreal toOpacity, int durationMs, Completion completion = {});
  // Slides the view from its present position to the given one (in its parent's coordinates).
  static ViewAnimation* slide(QWidget* view, QPoint to, int durationMs, Completion completion = {});

  // The view's opacity (1 when it never faded), and setting it at once.
  static qreal opacity(const QWidget* view);
  static void setOpacity(QWidget* view, qreal opacity);

  bool isRunning() const;
  // Ends the animation where it is now.
  void stop();

 signals:
  void finished(bool completed);

 private:
  ViewAnimation(QWidget* view, QPropertyAnimation* animation, Completion completion);
  static ViewAnimation* run(QWidget* view, QObject* target, const char* property, const QVariant& to, int durationMs,
                            Completion completion);
  void end(bool completed);

  QPropertyAnimation* animation_;
  Completion completion_;
  bool ended_ = false;
};
