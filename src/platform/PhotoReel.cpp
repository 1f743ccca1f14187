/*
 * Runs the slide show over two stacked picture views. A move puts the leaving picture in the upper
 * view and the coming one in the lower, then animates the upper view away. endTransition then
 * loads the current picture into the upper view, restores both views to full size and tells the
 * delegate. animating_ blocks further moves until every animation counted in pendingEnds_ has
 * reported. Once started, each transition's end schedules the next advance through the DelayedCall
 * in advance_, which stop cancels.
 */
#include "platform/PhotoReel.h"

#include <QKeyEvent>
#include <QLoggingCategory>

#include "platform/DelayedCall.h"
#include "platform/FocusMark.h"
#include "platform/GestureRecognizer.h"
#include "platform/ImageLoader.h"
#include "platform/SwipeGestureRecognizer.h"
#include "platform/TapGestureRecognizer.h"
#include "platform/ViewAnimation.h"

namespace {
Q_LOGGING_CATEGORY(lcReel, "tarvex.platform.reel", QtInfoMsg)
constexpr double kSwipeDuration = 0.25;

// A move by hand (a swipe, an arrow key) runs at the swipe's speed; the reel's own duration comes back after it.
class AtHandSpeed {
 public:
  // animate reads the duration during next or previous, so the move started in this scope runs at
  // swipe speed, while the destructor restores the reel's own duration for later automatic
  // advances.
  explicit AtHandSpeed(PhotoReel* reel) : reel_(reel), former_(reel->transitionDuration()) {
    reel->setTransitionDuration(kSwipeDuration);
  }
  ~AtHandSpeed() { reel_->setTransitionDuration(former_); }
  // A copy would restore the duration a second time.
  AtHandSpeed(const AtHandSpeed&) = delete;
  AtHandSpeed& operator=(const AtHandSpeed&) = delete;

 private:
  PhotoReel* reel_;
  double former_;
};
}  // namespace

PhotoReel::PhotoReel(QWidget* parent)
    : QWidget(parent), bottom_(new PhotoReelImageView(this)), top_(new PhotoReelImageView(this)) {
  // The upper view hides the lower one; only the upper one has a background of its own.
  bottom_->setAutoFillBackground(false);
  QPalette white = top_->palette();
  white.setColor(QPalette::Window, Qt::white);
  top_->setPalette(white);
  top_->raise();
  // Strong focus lets the reel take the keyboard focus that keyPressEvent relies on.
  setFocusPolicy(Qt::StrongFocus);
  FocusMark::overWhole(this);
}

void PhotoReel::setDatasource(PhotoReelDataSource* datasource) {
  // Only a QObject can be guarded; any other source is stored as null, and datasource() answers
  // null once the object is destroyed.
  datasourceGuard_ = dynamic_cast<QObject*>(datasource);
  datasource_ = datasourceGuard_ ? datasource : nullptr;
  if (datasource && !datasource_) qCWarning(lcReel) << "a data source must be a QObject";
  reloadData();
}

PhotoReelDataSource* PhotoReel::datasource() const { return datasourceGuard_ ? datasource_ : nullptr; }

void PhotoReel::setDelegate(PhotoReelDelegate* delegate) {
  delegateGuard_ = dynamic_cast<QObject*>(delegate);
  delegate_ = delegateGuard_ ? delegate : nullptr;
  if (delegate && !delegate_) qCWarning(lcReel) << "a delegate must be a QObject";
}

PhotoReelDelegate* PhotoReel::delegate() const { return delegateGuard_ ? delegate_ : nullptr; }

void PhotoReel::setImagesContentMode(PhotoReelImageView::ContentMode mode) {
  top_->setContentMode(mode);
  bottom_->setContentMode(mode);
}

int PhotoReel::count() const {
  PhotoReelDataSource* source = datasource();
  // A negative count from the source counts as zero.
  return source ? std::max(0, source->slideShowImagesNumber(const_cast<PhotoReel*>(this))) : 0;
}

void PhotoReel::reloadData() {
  const int n = count();
  // Index 5 with three pictures becomes 2; with none it becomes 0.
  if (currentIndex_ >= n) currentIndex_ = std::max(0, n - 1);
  if (n == 0) {
    // Cancelling pending web loads keeps a late picture from landing in a cleared view.
    ImageLoader::shared().cancel(top_);
    ImageLoader::shared().cancel(bottom_);
    top_->clear();
    bottom_->clear();
    return;
  }
  // Items 0 and 1 show whatever the index is; the next move fills both views again from
  // currentIndex_.
  populate(top_, 0);
  if (n >= 2) populate(bottom_, 1);
}

void PhotoReel::start() {
  doStop_ = false;
  next();
}

void PhotoReel::stop() {
  doStop_ = true;
  if (advance_) advance_->cancel();
}

void PhotoReel::next() { move(true); }

void PhotoReel::previous() { move(false); }

void PhotoReel::move(bool forward) {
  const int n = count();
  // One picture has nothing to move to, and a move during a transition would refill views that are
  // still animating.
  if (!isVisible() || animating_ || n < 2) return;
  if (PhotoReelDelegate* d = delegate()) forward ? d->slideShowWillShowNext(this) : d->slideShowWillShowPrevious(this);
  // The index wraps: with four pictures, forward from 3 gives 0, and back from 0 gives (0 + 3) % 4
  // = 3.
  const int from = std::min(currentIndex_, n - 1);
  currentIndex_ = forward ? (from + 1) % n : (from + n - 1) % n;
  // The upper view takes the leaving picture and the lower the coming one, so moving the upper
  // view away uncovers the new picture.
  populate(top_, from);
  populate(bottom_, currentIndex_);
  movingForward_ = forward;
  animate(forward);
}

void PhotoReel::tellMoved() {
  PhotoReelDelegate* d = delegate();
  if (!d || !isVisible()) return;
  movingForward_ ? d->slideShowDidShowNext(this) : d->slideShowDidShowPrevious(this);
}

void PhotoReel::populate(PhotoReelImageView* view, int index) {
  PhotoReelDataSource* source = datasource();
  if (!source) return;
  const PhotoReelItem item = source->slideShowObjectAtIndex(this, index);
  if (const QPixmap* picture = std::get_if<QPixmap>(&item)) {
    ImageLoader::shared().cancel(view);
    view->setPixmap(*picture);
  } else if (const QString* name = std::get_if<QString>(&item)) {
    ImageLoader::shared().cancel(view);
    view->setPixmap(ImageLoader::namedImage(*name));
  } else {
    ImageLoader::shared().setImage(view, std::get<QUrl>(item).toString(QUrl::FullyEncoded), placeholder_);
  }
}

void PhotoReel::animate(bool forward) {
  const int ms = durationMs();
  const int w = width(), h = height();
  // The transition ends only when the last animation reports: two for a slide, one for a fade.
  auto done = [this](bool) {
    if (--pendingEnds_ == 0) endTransition();
  };
  switch (transitionType_) {
    case Fade:
      animating_ = true;
      pendingEnds_ = 1;
      ViewAnimation::fade(top_, 0.0, ms, done);
      break;
    case HorizontalSlide:
    case VerticalSlide: {
      animating_ = true;
      pendingEnds_ = 2;
      const int sign = forward ? 1 : -1;
      // Forward on a reel 400 wide, the upper view slides to (-400, 0) while the lower starts at
      // (400, 0) and slides to (0, 0).
      const QPoint away = transitionType_ == HorizontalSlide ? QPoint(-sign * w, 0) : QPoint(0, -sign * h);
      bottom_->move(-away);
      ViewAnimation::slide(top_, away, ms, done);
      ViewAnimation::slide(bottom_, QPoint(0, 0), ms, done);
      break;
    }
    default:
      // No transition of that kind: the index moved, the picture stays; the move is told done after the same time.
      DelayedCall::after(this, ms, [this] { tellMoved(); });
      break;
  }
}

void PhotoReel::endTransition() {
  // With the current picture at full opacity, the upper view hides the lower one again.
  populate(top_, currentIndex_);
  ViewAnimation::setOpacity(top_, 1.0);
  // Set here because resizeEvent leaves the geometry alone while a transition runs.
  top_->setGeometry(rect());
  bottom_->setGeometry(rect());
  animating_ = false;
  // Told at the transition's end, so a move asked right after it cannot change the index the delegate reads.
  tellMoved();
  if (!doStop_) scheduleAdvance();
}

void PhotoReel::scheduleAdvance() {
  // Only one advance waits at a time.
  if (advance_) advance_->cancel();
  // delay_ is in seconds: 3.0 waits 3000 ms.
  advance_ = DelayedCall::after(this, int(delay_ * 1000), [this] {
    // Off screen or mid-move: dropped; the next transition's end schedules again.
    if (isVisible() && !animating_) next();
  });
}

void PhotoReel::addGesture(int set) {
  // Removing the old recognisers first keeps repeated calls from stacking gestures.
  GestureRecognizer::removeAll(this);
  // Return acts as a click only with the set that connects taps to click.
  tapsClick_ = set == SwipesAndClick;
  auto addTap = [this] {
    connect(new TapGestureRecognizer(this), &TapGestureRecognizer::tapped, this, &PhotoReel::tapByHalves);
  };
  auto addSwipes = [this] {
    // The swipe axis follows the transition: a horizontal slide uses left and right, any other
    // type up and down.
    const bool horizontal = transitionType_ == HorizontalSlide;
    auto* forward =
        new SwipeGestureRecognizer(this, horizontal ? SwipeGestureRecognizer::Left : SwipeGestureRecognizer::Up);
    auto* back =
        new SwipeGestureRecognizer(this, horizontal ? SwipeGestureRecognizer::Right : SwipeGestureRecognizer::Down);
    connect(forward, &SwipeGestureRecognizer::swiped, this, [this] { swipe(true); });
    connect(back, &SwipeGestureRecognizer::swiped, this, [this] { swipe(false); });
  };
  switch (set) {
    case TapByHalves:
      addTap();
      break;
    case SwipesAndClick:
      addSwipes();
      connect(new TapGestureRecognizer(this), &TapGestureRecognizer::tapped, this, &PhotoReel::click);
      break;
    case TapByHalvesAndSwipes:
      addTap();
      addSwipes();
      break;
    default:
      break;
  }
}

void PhotoReel::swipe(bool forward) {
  const AtHandSpeed hand(this);
  forward ? next() : previous();
  // The delegate hears of the swipe even when the move was dropped.
  if (PhotoReelDelegate* d = delegate()) forward ? d->slideShowDidSwipeLeft(this) : d->slideShowDidSwipeRight(this);
}

void PhotoReel::click() {
  if (PhotoReelDelegate* d = delegate()) d->slideShowDidClick(this);
}

void PhotoReel::tapByHalves(QPointF at) {
  // On a view 400 wide, a tap at x 200 goes back and one at x 201 goes forward.
  if (at.x() <= top_->width() / 2.0)
    previous();
  else
    next();
}

// Any position other than 0 answers the lower view.
QPixmap PhotoReel::imageForPosition(int position) const { return (position == 0 ? top_ : bottom_)->pixmap(); }

void PhotoReel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // During a slide the animation places the views; endTransition restores their geometry.
  if (animating_) return;
  top_->setGeometry(rect());
  bottom_->setGeometry(rect());
}

void PhotoReel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // The right arrow goes to the next picture only in a left-to-right layout; right to left,
      // the left arrow does.
      const bool towardsReadingEnd = (event->key() == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight);
      const AtHandSpeed hand(this);
      towardsReadingEnd ? next() : previous();
      break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Passing auto-repeat on keeps a held Return from clicking again and again.
      if (!tapsClick_ || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
      }
      click();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Only keys handled here are accepted; the others have already gone to the base class and
  // returned.
  event->accept();
}
