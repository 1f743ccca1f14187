/*
 * Tests a picture reel widget through a fixture that builds a fresh window, reel and combined data
 * source and delegate for each scenario. Pictures hands out solid colours and logs each callback
 * with the reel's index at that moment, so tests can check both what is drawn and the order of
 * will and did notices. Helpers poll the event loop until animation stops, then compare the colour
 * drawn at position 0 with the expected index's colour. Scenarios cover wrapping, dropped moves,
 * automatic advance, gestures, arrow keys under each layout direction, the focus ring, reloads and
 * destruction mid-transition.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "Input.h"
#include "Wait.h"
#include "platform/FocusMark.h"
#include "platform/PhotoReel.h"

namespace {

// Pictures of solid colours, one per index, and a diary of what the reel told.
class Pictures : public QObject, public PhotoReelDataSource, public PhotoReelDelegate {
 public:
  // n is the count the reel is told; tests change it and then call reloadData to shrink or empty
  // the source.
  explicit Pictures(int n) : n(n) {}
  int slideShowImagesNumber(PhotoReel*) override { return n; }
  PhotoReelItem slideShowObjectAtIndex(PhotoReel*, int index) override {
    QPixmap p(4, 4);
    p.fill(QColor::fromRgb(colour(index)));
    return p;
  }
  // Hue steps by 40 degrees, so index 2 gives hue 80 and indices 0 to 8 all differ, while index 9
  // wraps back to index 0's colour.
  static QRgb colour(int index) { return QColor::fromHsv((index * 40) % 360, 200, 200).rgb(); }

  void slideShowWillShowNext(PhotoReel* r) override {
    told << QStringLiteral("willNext %1").arg(r->currentIndex());
    // Recorded as each move starts, so the key test can see a move's own 0.25 s even after the
    // reel reports its set duration again.
    durations << r->transitionDuration();
  }
  void slideShowWillShowPrevious(PhotoReel* r) override {
    told << QStringLiteral("willPrevious %1").arg(r->currentIndex());
    durations << r->transitionDuration();
  }
  void slideShowDidShowNext(PhotoReel* r) override {
    told << QStringLiteral("didNext %1").arg(r->currentIndex());
    // Milliseconds since make started the clock, used to check that a swipe finished sooner than
    // the set duration allows.
    didAt << clock.elapsed();
  }
  void slideShowDidShowPrevious(PhotoReel* r) override {
    told << QStringLiteral("didPrevious %1").arg(r->currentIndex());
  }
  void slideShowDidSwipeLeft(PhotoReel*) override { told << QStringLiteral("swipeLeft"); }
  void slideShowDidSwipeRight(PhotoReel*) override { told << QStringLiteral("swipeRight"); }
  void slideShowDidClick(PhotoReel* r) override { told << QStringLiteral("click %1").arg(r->currentIndex()); }

  int n;
  QStringList told;
  QList<qint64> didAt;
  QList<double> durations;  // of each move as it began
  QElapsedTimer clock;
};

// Any pixel of the solid 4 by 4 picture serves; position 0 is read as the picture on show.
QRgb shownColour(const PhotoReel& reel) { return reel.imageForPosition(0).toImage().pixel(1, 1); }

class PhotoReelTest : public ::testing::Test {
 protected:
  // Each call replaces the previous fixture: resetting window destroys the old reel with it, since
  // the reel is its child. The delay between automatic advances equals the transition duration, so
  // one cycle takes twice seconds.
  PhotoReel* make(int n, int type = PhotoReel::HorizontalSlide, double seconds = 0.05) {
    pictures = std::make_unique<Pictures>(n);
    window = std::make_unique<QWidget>();
    window->resize(320, 240);
    reel = new PhotoReel(window.get());
    reel->setGeometry(0, 0, 320, 240);
    reel->setTransitionType(type);
    reel->setTransitionDuration(seconds);
    reel->setDelay(seconds);
    reel->setDelegate(pictures.get());
    reel->setDatasource(pictures.get());
    window->show();
    pictures->clock.start();
    return reel;
  }
  // Returns false if the animation did not stop within waitUntil's limit, which callers assert on.
  bool settled() {
    return waitUntil([&] { return !reel->isAnimating(); });
  }

  std::unique_ptr<Pictures> pictures;
  std::unique_ptr<QWidget> window;
  PhotoReel* reel = nullptr;
};

TEST_F(PhotoReelTest, MovesWrapAroundInEveryTransitionAndTellTheOldThenTheNewIndex) {
  for (int type : {PhotoReel::Fade, PhotoReel::VerticalSlide, PhotoReel::HorizontalSlide}) {
    // A fresh fixture per type starts told empty, so the counts below cover this type only.
    make(3, type);
    EXPECT_EQ(shownColour(*reel), Pictures::colour(0));
    // From index 0 a previous wraps to 2, and currentIndex changes at once, before the transition
    // ends.
    reel->previous();
    EXPECT_EQ(reel->currentIndex(), 2);
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownColour(*reel), Pictures::colour(2));
    for (int expected : {0, 1, 2, 0}) {
      reel->next();
      EXPECT_EQ(reel->currentIndex(), expected);
      ASSERT_TRUE(settled());
      EXPECT_EQ(shownColour(*reel), Pictures::colour(expected));
    }
    // Five moves each log one will and one did entry, hence ten.
    ASSERT_TRUE(waitUntil([&] { return pictures->told.size() == 10; }));
    // Will entries carry the index being left and did entries the one reached: the previous from 0
    // logs willPrevious 0, then didPrevious 2.
    EXPECT_EQ(pictures->told.filter("will").mid(0, 3), QStringList({"willPrevious 0", "willNext 2", "willNext 0"}));
    EXPECT_EQ(pictures->told.filter("did").mid(0, 3), QStringList({"didPrevious 2", "didNext 0", "didNext 1"}));
  }
}

TEST_F(PhotoReelTest, MovesAskedMidTransitionOrOffScreenOrWithOnePictureAreDropped) {
  make(3, PhotoReel::Fade, 0.3);
  reel->next();
  // This next lands while the 0.3 s fade is still running and is ignored, leaving index 1.
  reel->next();
  EXPECT_EQ(reel->currentIndex(), 1);
  ASSERT_TRUE(settled());
  window->hide();
  reel->next();
  EXPECT_EQ(reel->currentIndex(), 1);

  // With one picture neither a manual next nor start moves or animates.
  make(1);
  reel->next();
  reel->start();
  EXPECT_EQ(reel->currentIndex(), 0);
  EXPECT_FALSE(reel->isAnimating());
  EXPECT_EQ(shownColour(*reel), Pictures::colour(0));
}

TEST_F(PhotoReelTest, StartedReelAdvancesAfterEachTransitionAndStopsWhenAsked) {
  make(3);
  reel->start();
  EXPECT_EQ(reel->state(), 1);
  // Waiting for didNext 0 means the reel went round the whole cycle 1, 2, 0 on its own.
  ASSERT_TRUE(waitUntil([&] { return pictures->told.count(QStringLiteral("didNext 0")) == 1; }));
  EXPECT_EQ(pictures->told.filter("didNext").mid(0, 3), QStringList({"didNext 1", "didNext 2", "didNext 0"}));
  reel->stop();
  ASSERT_TRUE(settled());
  const int index = reel->currentIndex();
  // No advance comes in many intervals' time.
  EXPECT_FALSE(waitUntil([&] { return reel->currentIndex() != index; }, 300));
}

TEST_F(PhotoReelTest, AnAdvanceThatFallsOffScreenLeavesTheReelStillUntilMovedByHand) {
  // With a 0.1 s transition and a 0.1 s delay, settling after start leaves the reel at index 1.
  make(3, PhotoReel::HorizontalSlide, 0.1);
  reel->start();
  ASSERT_TRUE(settled());
  window->hide();
  // The scheduled advance falls while hidden and moves nothing.
  EXPECT_FALSE(waitUntil([&] { return reel->currentIndex() != 1; }, 300));
  window->show();
  // Showing the window again does not reschedule the advance that was lost.
  EXPECT_FALSE(waitUntil([&] { return reel->currentIndex() != 1; }, 400));
  reel->next();
  ASSERT_TRUE(waitUntil([&] { return reel->currentIndex() == 0; }));  // restarted by hand, it goes on by itself
}

TEST_F(PhotoReelTest, SwipesFollowTheTypeAtAddingTimeAndTapsMoveByHalvesOrClick) {
  make(3, PhotoReel::HorizontalSlide, 1.0);
  reel->addGesture(PhotoReel::SwipesAndClick);
  // Dragging right to left is a swipe left and moves to the next picture.
  dragFrom(reel, QPointF(280, 120), QPointF(40, 120));
  EXPECT_EQ(reel->currentIndex(), 1);
  EXPECT_DOUBLE_EQ(reel->transitionDuration(), 1.0);    // the swipe's 0.25 s was its own
  dragFrom(reel, QPointF(40, 120), QPointF(280, 120));  // mid-transition: dropped, but told
  EXPECT_EQ(reel->currentIndex(), 1);
  EXPECT_EQ(pictures->told.filter("swipe"), QStringList({"swipeLeft", "swipeRight"}));
  ASSERT_TRUE(waitUntil([&] { return pictures->told.contains("didNext 1"); }, 1000));
  // Under 900 ms from the clock's start is sooner than the 1.0 s set duration allows, so the swipe
  // ran at its own speed.
  EXPECT_LT(pictures->didAt.last(), 900);
  ASSERT_TRUE(settled());
  // With SwipesAndClick a tap reports a click with the current index and does not move.
  tapAt(reel, QPointF(60, 60));
  EXPECT_EQ(pictures->told.last(), "click 1");
  EXPECT_EQ(reel->currentIndex(), 1);

  make(3, PhotoReel::Fade);
  reel->addGesture(PhotoReel::TapByHalvesAndSwipes);
  reel->setTransitionType(PhotoReel::HorizontalSlide);  // too late: the swipes stay vertical
  // The swipes were fixed as vertical when added under Fade, so this horizontal drag does nothing,
  // while the upward drag below moves next.
  dragFrom(reel, QPointF(280, 120), QPointF(40, 120));
  EXPECT_EQ(reel->currentIndex(), 0);
  dragFrom(reel, QPointF(160, 220), QPointF(160, 20));
  EXPECT_EQ(reel->currentIndex(), 1);
  ASSERT_TRUE(settled());
  tapAt(reel, QPointF(160, 60));  // the centre goes back
  EXPECT_EQ(reel->currentIndex(), 0);
  ASSERT_TRUE(settled());
  // On a 320 wide reel the centre x of 160 counts as the back half; 161 is the first point that
  // moves forward.
  tapAt(reel, QPointF(161, 60));
  EXPECT_EQ(reel->currentIndex(), 1);
}

// Whether the focus ring shows, as drawn: the reel's very edge unlike the place just inside the ring.
bool ringShows(PhotoReel& reel) {
  const QImage drawn = reel.grab().toImage();
  const int y = drawn.height() / 2;
  return drawn.pixel(1, y) != drawn.pixel(FocusMark::kWidth + 5, y);
}

TEST_F(PhotoReelTest, ArrowKeysMoveAlongTheReadingDirectionAsASwipeDoesAndReturnIsATap) {
  // Each case pairs a layout direction and an arrow key with the index expected from 0: forward in
  // reading direction gives 1, backward wraps to 2.
  struct Case {
    Qt::LayoutDirection direction;
    int key;
    int index;
  } cases[] = {
      {Qt::LeftToRight, Qt::Key_Right, 1},
      {Qt::LeftToRight, Qt::Key_Left, 2},
      {Qt::RightToLeft, Qt::Key_Left, 1},
      {Qt::RightToLeft, Qt::Key_Right, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    make(3, PhotoReel::HorizontalSlide, 1.0);
    reel->addGesture(PhotoReel::SwipesAndClick);
    reel->setLayoutDirection(c.direction);
    window->activateWindow();
    reel->setFocus();
    ASSERT_TRUE(waitUntil([&] { return reel->hasFocus(); }));
    EXPECT_FALSE(ringShows(*reel));  // focus given by code shows no ring

    pressKey(c.key);
    EXPECT_EQ(reel->currentIndex(), c.index);
    // Durations holds only this move's start value, 0.25, while the reel's own setting stays 1.0.
    EXPECT_EQ(pictures->durations, QList<double>({0.25}));  // at a hand's speed
    EXPECT_DOUBLE_EQ(reel->transitionDuration(), 1.0);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(ringShows(*reel));
  }
  // The last case left the reel at index 2, so Return reports click 2.
  pressKey(Qt::Key_Return);
  EXPECT_EQ(pictures->told.filter("click"), QStringList({"click 2"}));
  // A press of the pointer puts the ring away.
  tapAt(reel, QPointF(60, 60));
  EXPECT_FALSE(ringShows(*reel));

  // Where a tap moves by halves there is no click to give.
  make(3, PhotoReel::HorizontalSlide);
  reel->addGesture(PhotoReel::TapByHalves);
  window->activateWindow();
  reel->setFocus();
  ASSERT_TRUE(waitUntil([&] { return reel->hasFocus(); }));
  pressKey(Qt::Key_Return);
  EXPECT_TRUE(pictures->told.filter("click").isEmpty());
  EXPECT_EQ(reel->currentIndex(), 0);
}

TEST_F(PhotoReelTest, ReloadWithFewerPicturesClampsTheIndexAndAnEmptySourceShowsNothing) {
  make(5);
  for (int i = 0; i < 4; ++i) {
    reel->next();
    ASSERT_TRUE(settled());
  }
  ASSERT_EQ(reel->currentIndex(), 4);
  pictures->n = 2;
  reel->reloadData();
  // Reloading with two pictures clamps index 4 to the last one, 1.
  EXPECT_EQ(reel->currentIndex(), 1);
  EXPECT_EQ(shownColour(*reel), Pictures::colour(0));
  reel->next();
  // From index 1 of 2, a next wraps to 0.
  EXPECT_EQ(reel->currentIndex(), 0);
  ASSERT_TRUE(settled());

  pictures->n = 0;
  reel->reloadData();
  // With no pictures the index falls to 0, position 0 holds a null image and a next starts
  // nothing.
  EXPECT_EQ(reel->currentIndex(), 0);
  EXPECT_TRUE(reel->imageForPosition(0).isNull());
  reel->next();
  EXPECT_FALSE(reel->isAnimating());
}

TEST_F(PhotoReelTest, AReelOrItsDelegateDestroyedMidTransitionEndsQuietly) {
  make(3, PhotoReel::HorizontalSlide, 0.2);
  reel->start();
  ASSERT_TRUE(reel->isAnimating());
  // QPointer turns null when the reel is deleted, confirming the delete took effect.
  QPointer<PhotoReel> gone = reel;
  delete reel;
  EXPECT_TRUE(gone.isNull());
  // The transition's end, the did-callback and the next advance would all have come in this time.
  EXPECT_FALSE(waitUntil([&] { return !pictures->told.filter("did").isEmpty(); }, 500));

  make(3, PhotoReel::HorizontalSlide, 0.2);
  reel->start();
  // Pictures is a QObject; once it is destroyed the reel reports no delegate and no data source,
  // and a later next starts nothing.
  pictures.reset();
  EXPECT_EQ(reel->delegate(), nullptr);
  EXPECT_EQ(reel->datasource(), nullptr);
  ASSERT_TRUE(settled());
  reel->next();
  EXPECT_FALSE(reel->isAnimating());
}

}  // namespace
