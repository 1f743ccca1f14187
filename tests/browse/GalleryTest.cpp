/*
 * Drives the picture gallery with pointer and key input and checks its "current/total" counter
 * label. Pictures come from the fake site as solid-colour images. The open helper replaces the
 * shared `gallery` pointer on each call, so the swipe and counter helpers always act on the screen
 * opened last. A test must call open before any of them.
 */
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Input.h"
#include "Pictures.h"
#include "Wait.h"
#include "browse/VCPicGallery.h"
#include "platform/ImageLoader.h"
#include "platform/Window.h"

namespace {

class GalleryTest : public AppFixture {
 protected:
  // Each call builds a new screen, so a second call starts again at the first picture.
  VCPicGallery* open(const QStringList& pictures) {
    gallery = new VCPicGallery();
    gallery->setArr_pic(pictures);
    gallery->setStr_title("آپارتمان نوساز");
    showInNavigation(gallery);
    return gallery;
  }
  // n pictures of the site, each of its own colour.
  QStringList servePictures(int n) {
    QStringList urls;
    for (int i = 0; i < n; ++i) {
      // The hue steps by 40, so pictures 0 to 8 get distinct hues from 0 to 320.
      site.reply("/images/p" + std::to_string(i) + ".png", picture(QColor::fromHsv(i * 40, 200, 200)));
      urls << site.url() + "/images/p" + QString::number(i) + ".png";
    }
    return urls;
  }
  // This is a leftward drag from x=300 to x=40. In the gallery's right-to-left layout it advances
  // by one picture, for example 1/7 to 2/7.
  void swipeLeft() { dragFrom(gallery->slidShow, QPointF(300, 100), QPointF(40, 100)); }
  bool counterIs(const QString& text) {
    // The slider must also have stopped animating, so the counter is read at rest and the next
    // drag starts from a settled slide.
    return waitUntil([&] { return gallery->lbl_counter->text() == text && !gallery->slidShow->isAnimating(); });
  }

  VCPicGallery* gallery = nullptr;
};

TEST_F(GalleryTest, CountsSwipesWithWrapAroundAndNeverMovesByItself) {
  const QStringList pictures = servePictures(7);
  open(pictures);
  EXPECT_EQ(gallery->title(), "آپارتمان نوساز");
  EXPECT_EQ(gallery->lbl_counter->text(), "1/7");
  swipeLeft();
  ASSERT_TRUE(counterIs("2/7"));
  swipeLeft();
  ASSERT_TRUE(counterIs("3/7"));
  EXPECT_EQ(gallery->slidShow->state(), 0);
  // A tap changes nothing, and no advance comes by itself.
  tapAt(gallery->slidShow, QPointF(200, 100));
  // The 1000 ms wait is meant to time out: the counter must stay at 3/7 for the whole second.
  EXPECT_FALSE(waitUntil([&] { return gallery->lbl_counter->text() != "3/7"; }, 1000));

  open(pictures);
  // A rightward drag on the first picture wraps around to the last one, so 1/7 becomes 7/7.
  dragFrom(gallery->slidShow, QPointF(40, 100), QPointF(300, 100));
  ASSERT_TRUE(counterIs("7/7"));
}

TEST_F(GalleryTest, ArrowKeysMoveItAlongTheReadingDirectionAtOnce) {
  open(servePictures(3));
  window->activateWindow();
  // The slider has the keys as the gallery opens.
  ASSERT_TRUE(waitUntil([&] { return gallery->slidShow->hasFocus(); }));
  // Right to left, the next picture lies to the left.
  ASSERT_EQ(gallery->layoutDirection(), Qt::RightToLeft);
  pressKey(Qt::Key_Left);
  ASSERT_TRUE(counterIs("2/3"));
  pressKey(Qt::Key_Right);
  ASSERT_TRUE(counterIs("1/3"));
  pressKey(Qt::Key_Right);
  ASSERT_TRUE(counterIs("3/3"));
}

TEST_F(GalleryTest, APictureThatCannotBeHadKeepsItsPlaceAndAnEmptyListCountsNone) {
  site.reply("/images/ok.png", picture(Qt::red));
  // The list has three entries: an unreachable host, text that is not a URL, and a picture the
  // site serves. The failures still count, so the total is 3.
  open({"http://127.0.0.1:1/gone.png", "not a url at all \x01", site.url() + "/images/ok.png"});
  const QImage noPic = ImageLoader::namedImage("no-pic").toImage();
  // The failed first picture is drawn as the named "no-pic" image.
  ASSERT_TRUE(waitUntil([&] { return gallery->slidShow->imageForPosition(0).toImage() == noPic; }));
  swipeLeft();
  ASSERT_TRUE(counterIs("2/3"));
  swipeLeft();
  ASSERT_TRUE(counterIs("3/3"));
  // Position 0 follows the current picture. After two swipes it holds the served red picture,
  // which shows the failed entries did not shift it.
  ASSERT_TRUE(
      waitUntil([&] { return gallery->slidShow->imageForPosition(0).toImage().pixelColor(5, 5) == QColor(Qt::red); }));

  open({});
  // An empty list shows "1/0", and a swipe leaves that text unchanged.
  EXPECT_EQ(gallery->lbl_counter->text(), "1/0");
  swipeLeft();
  EXPECT_EQ(gallery->lbl_counter->text(), "1/0");
}

}  // namespace
