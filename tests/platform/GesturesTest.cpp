/*
 * Checks that tap and swipe recognizers on one view tell taps from swipes, for both mouse and
 * touch input. It also checks that view animations end at their targets and report their
 * completion once, and that delayed calls run once unless cancelled or their owner is destroyed.
 * Each test records what its callbacks receive in lists, then compares whole sequences.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <memory>

#include "Input.h"
#include "Wait.h"
#include "platform/DelayedCall.h"
#include "platform/SwipeGestureRecognizer.h"
#include "platform/TapGestureRecognizer.h"
#include "platform/ViewAnimation.h"

namespace {

// Collects every tap point and swipe direction in arrival order, so a test can compare whole
// sequences and counts.
struct Heard {
  QList<QPointF> taps;
  QList<SwipeGestureRecognizer::Direction> swipes;
};

// The lambdas capture heard by reference, and the test declares heard before the view, so the view
// and its recognizers are destroyed first.
std::unique_ptr<QWidget> viewWithRecognisers(Heard& heard) {
  auto view = std::make_unique<QWidget>();
  view->resize(300, 200);
  auto* tap = new TapGestureRecognizer(view.get());
  QObject::connect(tap, &TapGestureRecognizer::tapped, [&](QPointF at) { heard.taps.append(at); });
  // Only horizontal swipes are watched, so the vertical drag later in the test must produce no
  // swipe.
  auto* swipe = new SwipeGestureRecognizer(view.get(), SwipeGestureRecognizer::Left | SwipeGestureRecognizer::Right);
  QObject::connect(swipe, &SwipeGestureRecognizer::swiped, [&](auto d) { heard.swipes.append(d); });
  view->show();
  return view;
}

TEST(GesturesTest, TapsAndSwipesByMouseAndByTouchAreToldApart) {
  Heard heard;
  auto view = viewWithRecognisers(heard);

  tapAt(view.get(), QPointF(150, 100));
  // A touch stroke that moves only 2 pixels each way still counts as a tap, which makes two taps
  // so far.
  touchStroke(view.get(), QPointF(60, 50), QPointF(62, 52));
  ASSERT_EQ(heard.taps.size(), 2);
  EXPECT_EQ(heard.taps[0], QPointF(150, 100));
  EXPECT_TRUE(heard.swipes.isEmpty());

  // A 200 px stroke to the left with 10 px of vertical drift is still a Left swipe.
  dragFrom(view.get(), QPointF(250, 100), QPointF(50, 110));    // to the left
  touchStroke(view.get(), QPointF(50, 100), QPointF(250, 90));  // to the right
  EXPECT_EQ(heard.swipes,
            QList<SwipeGestureRecognizer::Direction>({SwipeGestureRecognizer::Left, SwipeGestureRecognizer::Right}));
  EXPECT_EQ(heard.taps.size(), 2);  // a swipe is no tap

  // Strokes along a direction nobody watches for, and short wiggles, are nothing.
  dragFrom(view.get(), QPointF(150, 20), QPointF(155, 190));
  // A 25 px horizontal drag is neither a tap nor a swipe, so both counts stay unchanged.
  dragFrom(view.get(), QPointF(150, 100), QPointF(175, 100));
  EXPECT_EQ(heard.swipes.size(), 2);
  EXPECT_EQ(heard.taps.size(), 2);

  // Removed, the view hears nothing more.
  GestureRecognizer::removeAll(view.get());
  // Any deletion that removeAll deferred has run before the tap, so the check covers recognizers
  // that are really gone.
  flushDeletes();
  tapAt(view.get(), QPointF(150, 100));
  EXPECT_EQ(heard.taps.size(), 2);
}

// Both animations run at once on the same view, and each completion is appended in the order it
// fires.
TEST(GesturesTest, FadeAndSlideEndAtTheirTargetsAndTellTheirCompletion) {
  QWidget parent;
  parent.resize(400, 300);
  auto* view = new QWidget(&parent);
  view->setGeometry(0, 0, 100, 100);
  parent.show();
  QList<bool> ends;
  ViewAnimation::fade(view, 0.0, 60, [&](bool finished) { ends.append(finished); });
  ViewAnimation::slide(view, QPoint(-100, 0), 60, [&](bool finished) { ends.append(finished); });
  ASSERT_TRUE(waitUntil([&] { return ends.size() == 2; }));
  EXPECT_EQ(ends, QList<bool>({true, true}));
  EXPECT_EQ(ViewAnimation::opacity(view), 0.0);
  EXPECT_EQ(view->pos(), QPoint(-100, 0));

  // Stopped half way: the completion says so, once.
  ends.clear();
  // Opacity is restored first, so the check below shows that stopping a slide leaves opacity
  // alone.
  ViewAnimation::setOpacity(view, 1.0);
  ViewAnimation* slide =
      ViewAnimation::slide(view, QPoint(100, 0), 10000, [&](bool finished) { ends.append(finished); });
  ASSERT_TRUE(slide->isRunning());
  slide->stop();
  // stop() calls the completion at once with false, and exactly once.
  EXPECT_EQ(ends, QList<bool>({false}));
  EXPECT_EQ(ViewAnimation::opacity(view), 1.0);

  // A view that goes away takes its animation along; the completion never runs.
  ends.clear();
  // The QPointer becomes null when the animation is destroyed together with its view, and spin(30)
  // gives a late completion time to show up.
  QPointer<ViewAnimation> fade = ViewAnimation::fade(view, 0.0, 10000, [&](bool finished) { ends.append(finished); });
  delete view;
  EXPECT_TRUE(fade.isNull());
  spin(30);
  EXPECT_TRUE(ends.isEmpty());
}

TEST(GesturesTest, DelayedCallsRunOnceUnlessCancelledOrTheirOwnerIsGone) {
  auto owner = std::make_unique<QObject>();
  QStringList ran;
  QPointer<DelayedCall> first = DelayedCall::after(owner.get(), 20, [&] { ran.append("first"); });
  QPointer<DelayedCall> cancelled = DelayedCall::after(owner.get(), 20, [&] { ran.append("cancelled"); });
  EXPECT_TRUE(first->isPending());
  cancelled->cancel();
  // A call that has run deletes itself, which is what the QPointer going null shows.
  ASSERT_TRUE(waitUntil([&] { return first.isNull(); }));
  EXPECT_EQ(ran, QStringList({"first"}));

  DelayedCall::after(owner.get(), 20, [&] { ran.append("all cancelled"); });
  DelayedCall::cancelAll(owner.get());
  DelayedCall::after(owner.get(), 20, [&] { ran.append("owner gone"); });
  QPointer<DelayedCall> orphan = DelayedCall::after(owner.get(), 20, [] {});
  // Destroying the owner destroys its pending calls at once, as orphan is already null on the next
  // line.
  owner.reset();
  EXPECT_TRUE(orphan.isNull());
  auto witness = std::make_unique<QObject>();
  // Once this 60 ms call has run, the 20 ms calls would have run too, so an unchanged ran proves
  // they never did.
  QPointer<DelayedCall> later = DelayedCall::after(witness.get(), 60, [] {});
  ASSERT_TRUE(waitUntil([&] { return later.isNull(); }));
  EXPECT_EQ(ran, QStringList({"first"}));
}

}  // namespace
