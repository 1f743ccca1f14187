#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/PhotoReelDataSource.h"
#include "platform/PhotoReelDelegate.h"
#include "platform/PhotoReelImageView.h"

class DelayedCall;

// A slide show: one picture at a time out of those a data source supplies, moved to the next or the previous one by
// a fade or a slide, by itself at an interval once started, and by taps and swipes. Two stacked picture views: a
// move animates the upper one away to uncover the lower one, which holds the picture to come.
//
// The data source and the delegate are held guarded; every delayed step (the next advance, a did-callback, an
// animation) belongs to the reel and goes with it. Moves are dropped while the reel is not on screen or a
// transition runs.
//
// With the keyboard focus the arrow keys move it as swipes do: the arrow that points along the reading direction goes
// to the next picture (right to left, the left arrow); Return is a tap where taps are told as clicks.
class PhotoReel : public QWidget {
  Q_OBJECT
 public:
  enum TransitionType { Fade = 0, VerticalSlide = 1, HorizontalSlide = 2 };
  enum GestureSet { TapByHalves = 0, SwipesAndClick = 1, TapByHalvesAndSwipes = 2 };

  explicit PhotoReel(QWidget* parent = nullptr);

  // Both must be QObjects; setting the data source reloads.
  void setDatasource(PhotoReelDataSource* datasource);
  PhotoReelDataSource* datasource() const;
  void setDelegate(PhotoReelDelegate* delegate);
  PhotoReelDelegate* delegate() const;

  double delay() const { return delay_; }
  void setDelay(double seconds) { delay_ = seconds; }
  double transitionDuration() const { return transitionDuration_; }
  void setTransitionDuration(double seconds) { transitionDuration_ = seconds; }
  int transitionType() const { return transitionType_; }
  void setTransitionType(int type) { transitionType_ = type; }
  PhotoReelImageView::ContentMode imagesContentMode() const { return top_->contentMode(); }
  void setImagesContentMode(PhotoReelImageView::ContentMode mode);
  // Shown in place of a web picture until it arrives, and when it cannot be had; empty for none.
  void setPlaceholder(const QString& bundledName) { placeholder_ = bundledName; }

  int currentIndex() const { return currentIndex_; }
  bool isAnimating() const { return animating_; }
  bool doStop() const { return doStop_; }
  // 1 while started, else 0.
  int state() const { return doStop_ ? 0 : 1; }

  // Shows items 0 and 1 again; the index stays, within the pictures there are now.
  void reloadData();
  // Moves at once, then every delay after each transition's end.
  void start();
  void stop();
  void next();
  void previous();
  // Replaces the reel's gesture recognisers by a GestureSet.
  void addGesture(int set);

  PhotoReelImageView* topImageView() const { return top_; }
  PhotoReelImageView* bottomImageView() const { return bottom_; }
  // 0 the upper view, 1 the lower one.
  QPixmap imageForPosition(int position) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int count() const;
  void move(bool forward);
  void populate(PhotoReelImageView* view, int index);
  void animate(bool forward);
  void endTransition();
  // Tells the delegate the move has shown its picture.
  void tellMoved();
  void scheduleAdvance();
  void swipe(bool forward);
  void click();
  void tapByHalves(QPointF at);
  int durationMs() const { return int(transitionDuration_ * 1000); }

  PhotoReelImageView* bottom_;
  PhotoReelImageView* top_;
  PhotoReelDataSource* datasource_ = nullptr;
  QPointer<QObject> datasourceGuard_;
  PhotoReelDelegate* delegate_ = nullptr;
  QPointer<QObject> delegateGuard_;
  QPointer<DelayedCall> advance_;
  QString placeholder_;
  double delay_ = 3.0;
  double transitionDuration_ = 1.0;
  int transitionType_ = Fade;
  int currentIndex_ = 0;
  bool doStop_ = true;
  bool animating_ = false;
  int pendingEnds_ = 0;
  bool movingForward_ = true;
  bool tapsClick_ = false;
};
