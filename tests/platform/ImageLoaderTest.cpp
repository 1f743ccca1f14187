#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "FakeSite.h"
#include "Pictures.h"
#include "SilentHost.h"
#include "Wait.h"
#include "platform/ImageLoader.h"
#include "platform/StretchedPicture.h"

namespace {

QColor centre(const QLabel& view) {
  const QImage image = view.pixmap().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

class ImageLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    site.reply("/img/red.png", picture(Qt::red, 150));
    site.reply("/img/blue.png", picture(Qt::blue));
    FakeReply junk;
    junk.binary = "this is no picture";
    junk.contentType = "image/png";
    site.reply("/img/junk.png", junk);
    // A real picture with more than the size limit after it: decodable, but never read that far.
    FakeReply huge;
    huge.binary = picture(Qt::green).binary + std::string(ImageLoader::kMaxBytes + 1024, '\0');
    huge.contentType = "image/png";
    site.reply("/img/huge.png", huge);
  }
  QString url(const char* path) const { return site.url() + path; }
  // The placeholder bundled with the application.
  static QSize placeholderSize() { return {200, 150}; }

  FakeSite site;
  QTemporaryDir cache;
  ImageLoader loader{cache.path()};
};

TEST_F(ImageLoaderTest, PlaceholderFirstThenThePictureThenTheCacheForTheNextView) {
  QLabel first;
  loader.setImage(&first, url("/img/red.png"), "placeholder");  // found as placeholder.png
  EXPECT_EQ(first.pixmap().size(), placeholderSize());
  ASSERT_TRUE(waitUntil([&] { return first.pixmap().size() == QSize(40, 30); }));
  EXPECT_EQ(centre(first), QColor(Qt::red));

  QLabel second;
  loader.setImage(&second, url("/img/red.png"), "placeholder.png");
  EXPECT_EQ(second.pixmap().size(), QSize(40, 30));  // at once, from memory
  EXPECT_EQ(site.count("/img/red.png"), 1u);

  // A new loader over the same disk cache (the next start) needs no request either.
  ImageLoader next(cache.path());
  QLabel third;
  next.setImage(&third, url("/img/red.png"), "placeholder.png");
  ASSERT_TRUE(waitUntil([&] { return third.pixmap().size() == QSize(40, 30); }));
  EXPECT_EQ(site.count("/img/red.png"), 1u);
}

TEST_F(ImageLoaderTest, PicturesThatCannotBeHadKeepThePlaceholder) {
  struct Case {
    QString url;
    bool asks;  // whether the site gets a request
  };
  const QList<Case> cases = {
      {url("/img/missing.png"), true},  // 404
      {url("/img/junk.png"), true},     // not a picture
      {url("/img/huge.png"), true},     // over the size limit
      {"file:///etc/hostname", false}, {"ftp://127.0.0.1/a.png", false}, {"http://", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.toStdString());
    site.clearRequests();
    QLabel view;
    bool set = false;
    QObject::connect(&loader, &ImageLoader::imageSet, &view, [&] { set = true; });
    loader.setImage(&view, c.url, "placeholder.png");
    if (c.asks) {
      ASSERT_TRUE(site.waitForRequests(1));
    }
    spin(300);
    EXPECT_EQ(view.pixmap().size(), placeholderSize());
    EXPECT_FALSE(set);
    EXPECT_EQ(site.requests().size(), c.asks ? 1u : 0u);
  }
}

TEST_F(ImageLoaderTest, LatestLoadIntoAViewWins) {
  QLabel view;
  loader.setImage(&view, url("/img/red.png"), "placeholder.png");  // slow
  loader.setImage(&view, url("/img/blue.png"), "placeholder.png");
  ASSERT_TRUE(waitUntil([&] { return view.pixmap().size() == QSize(40, 30); }));
  spin(400);  // the slow red one would have arrived by now
  EXPECT_EQ(centre(view), QColor(Qt::blue));

  // A missing placeholder shows nothing until the picture comes.
  QLabel other;
  loader.clearMemory();
  loader.setImage(&other, url("/img/blue.png"), "no-such-picture.png");
  EXPECT_TRUE(other.pixmap().isNull());
  EXPECT_TRUE(waitUntil([&] { return !other.pixmap().isNull(); }));
}

TEST_F(ImageLoaderTest, PrefetchFillsTheCacheAndAViewGoneMeanwhileIsLeftAlone) {
  loader.prefetch({url("/img/blue.png"), "file:///etc/hostname"});
  ASSERT_TRUE(waitUntil([&] { return loader.isInMemory(url("/img/blue.png")); }));
  EXPECT_EQ(site.requests().size(), 1u);

  auto* view = new QLabel();
  loader.setImage(view, url("/img/red.png"), "placeholder.png");
  ASSERT_TRUE(site.waitForRequests(2));
  delete view;
  spin(400);  // the slow red one would have arrived by now
}

TEST_F(ImageLoaderTest, ManyPicturesGoAFewAtATimeThoseOnScreenFirst) {
  // All but one of the first prefetches never end, and every other picture comes at once: one transfer at a time goes
  // round the rest, so the site sees them in the order the loader starts them.
  constexpr int kForTheRest = ImageLoader::kMaxTransfers - ImageLoader::kKeptForScreen;
  site.handle("/img/many.png", [](const FakeRequest& r) {
    const int n = std::stoi(r.params.at("n"));
    FakeReply reply = picture(Qt::green);
    reply.noReply = n >= 1 && n < kForTheRest;
    return reply;
  });
  QStringList urls;
  for (int i = 0; i < 30; ++i) urls.append(url("/img/many.png") + "?n=" + QString::number(i));
  loader.prefetch(urls);
  // A view off screen wants one far down the list, and one on screen another.
  QLabel offScreen;
  loader.setImage(&offScreen, urls[20], "placeholder.png");
  QLabel onScreen;
  onScreen.show();
  loader.setImage(&onScreen, urls[25], "placeholder.png");
  // The one on screen waits for no transfer to end.
  ASSERT_TRUE(waitUntil([&] { return onScreen.pixmap().size() == QSize(40, 30); }));
  ASSERT_TRUE(waitUntil([&] { return offScreen.pixmap().size() == QSize(40, 30); }));
  ASSERT_TRUE(waitUntil([&] { return loader.isInMemory(urls.back()); }));

  EXPECT_LE(site.peakInFlight(), size_t(ImageLoader::kMaxTransfers));
  const auto asked = site.requests("/img/many.png");
  const auto place = [&](int n) {
    const std::string query = "n=" + std::to_string(n);
    for (size_t i = 0; i < asked.size(); ++i)
      if (asked[i].target.ends_with(query)) return int(i);
    return -1;
  };
  // The view off screen comes before the rest of the prefetch.
  for (int n = kForTheRest; n < urls.size(); ++n) {
    ASSERT_GE(place(n), 0) << n;
    if (n != 20 && n != 25) {
      EXPECT_LT(place(20), place(n)) << n;
    }
  }
}

TEST_F(ImageLoaderTest, APictureOnScreenNeverWaitsBehindPrefetchesOrHiddenViewsOfAHostThatDoesNotAnswer) {
  SilentHost silent;
  QStringList stalled;
  for (int i = 0; i < 10; ++i) stalled.append(silent.url() + "/p" + QString::number(i) + ".png");
  loader.prefetch(stalled);
  QLabel hidden;
  loader.setImage(&hidden, silent.url() + "/hidden.png", "placeholder.png");
  constexpr int kForTheRest = ImageLoader::kMaxTransfers - ImageLoader::kKeptForScreen;
  ASSERT_TRUE(waitUntil([&] { return silent.connections() >= kForTheRest; }));

  // Label after label from a host that answers shows at once, not when the stalled transfers time out.
  for (const char* path : {"/img/blue.png", "/img/red.png"}) {
    SCOPED_TRACE(path);
    QLabel label;
    label.show();
    loader.setImage(&label, url(path), "placeholder.png");
    ASSERT_TRUE(waitUntil([&] { return label.pixmap().size() == QSize(40, 30); }));
  }
  // A view given its picture before it shows gets its turn when it comes on screen.
  loader.clearMemory();
  QLabel later;
  loader.setImage(&later, url("/img/blue.png"), "placeholder.png");
  later.show();
  ASSERT_TRUE(waitUntil([&] { return later.pixmap().size() == QSize(40, 30); }));
  EXPECT_EQ(silent.connections(), kForTheRest);
}

TEST_F(ImageLoaderTest, LoadsEndWithTheirViewsAndPrefetchesWithTheirOwner) {
  SilentHost silent;
  // Every transfer held by views on screen of a host that does not answer; the views go.
  std::vector<std::unique_ptr<QLabel>> views;
  for (int i = 0; i < ImageLoader::kMaxTransfers; ++i) {
    views.push_back(std::make_unique<QLabel>());
    views.back()->show();
    loader.setImage(views.back().get(), silent.url() + "/v" + QString::number(i) + ".png", "placeholder.png");
  }
  ASSERT_TRUE(waitUntil([&] { return silent.connections() == ImageLoader::kMaxTransfers; }));
  views.clear();
  QLabel label;
  label.show();
  loader.setImage(&label, url("/img/blue.png"), "placeholder.png");
  ASSERT_TRUE(waitUntil([&] { return label.pixmap().size() == QSize(40, 30); }));

  // A page's prefetches: a newer one replaces what has not started, and all go with the page.
  auto page = std::make_unique<QObject>();
  QStringList stalled;
  for (int i = 0; i < 10; ++i) stalled.append(silent.url() + "/p" + QString::number(i) + ".png");
  loader.prefetch(stalled, page.get());
  const int before = silent.connections();
  constexpr int kForTheRest = ImageLoader::kMaxTransfers - ImageLoader::kKeptForScreen;
  ASSERT_TRUE(waitUntil([&] { return silent.connections() == before + kForTheRest; }));
  loader.prefetch({url("/img/red.png")}, page.get());
  page.reset();
  // The transfers are free again for other prefetches, and what the page still waited for never starts.
  QStringList others;
  for (const char* path : {"/a.png", "/b.png", "/c.png"}) {
    site.reply(path, picture(Qt::green));
    others.append(url(path));
  }
  loader.prefetch(others);
  ASSERT_TRUE(waitUntil([&] {
    return std::all_of(others.begin(), others.end(), [&](const QString& u) { return loader.isInMemory(u); });
  }));
  EXPECT_FALSE(
      waitUntil([&] { return silent.connections() > before + kForTheRest || site.count("/img/red.png"); }, 500));
}

// The splash's picture label stretches its picture over the whole label, as a scaling label does, and shows it
// as a plain label when it does not scale.
TEST(StretchedPictureTest, FillsTheLabelWhenScalingAndIsAPlainLabelOtherwise) {
  QImage halves(2, 1, QImage::Format_RGB32);
  halves.setPixel(0, 0, qRgb(255, 0, 0));
  halves.setPixel(1, 0, qRgb(0, 0, 255));
  StretchedPicture label;
  label.setPixmap(QPixmap::fromImage(halves));
  label.resize(100, 50);
  label.setScaledContents(true);
  QImage shot = label.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(100, 50));
  // Each picture point spreads over half the width; the corners and the outer quarters keep their colour whole.
  for (const QPoint& p : {QPoint(0, 0), QPoint(10, 49), QPoint(20, 25)}) EXPECT_EQ(shot.pixel(p), qRgb(255, 0, 0));
  for (const QPoint& p : {QPoint(99, 0), QPoint(90, 49), QPoint(80, 25)}) EXPECT_EQ(shot.pixel(p), qRgb(0, 0, 255));

  label.setScaledContents(false);
  shot = label.grab().toImage();
  EXPECT_NE(shot.pixel(20, 25), qRgb(255, 0, 0));
  EXPECT_NE(shot.pixel(80, 25), qRgb(0, 0, 255));
}

}  // namespace
