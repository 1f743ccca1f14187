#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "OrientedJpeg.h"
#include "PhotoPickerDouble.h"
#include "platform/ImageEncoder.h"

namespace {

// A tall picture, red on top and blue below, stored lying on its side: the file holds it turned a quarter
// clockwise back, and its EXIF orientation 6 says to turn it a quarter clockwise to see it upright.
QImage upright() {
  QImage image(60, 120, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) image.setPixelColor(x, y, Qt::red);
  return image;
}

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

TEST(PhotoPickerTest, PickedPictureComesBackUprightAsJpegBase64OfTheAskedSize) {
  PhotoPickerDouble picker;
  const QImage stored = upright().transformed(QTransform().rotate(-90));
  picker->file = jpegWithOrientation(stored, 6);
  QWidget screen;
  QImage picked;
  int calls = 0;
  PhotoPicker::shared().pickPhoto(&screen, [&](const QImage& picture) {
    picked = picture;
    ++calls;
  });
  ASSERT_TRUE(picker->isOpen());
  picker->pick();
  ASSERT_EQ(calls, 1);
  ASSERT_EQ(picked.size(), QSize(60, 120));  // upright again

  // As the forms ask: 250 points high, the width in proportion, at a scale of 2.
  const QSize points(250 * picked.width() / picked.height(), 250);
  const QString text = ImageEncoder::jpegBase64(ImageEncoder::drawn(picked, points, 2.0), 1.0);
  EXPECT_FALSE(text.contains('\n'));
  const QByteArray bytes = QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  ASSERT_TRUE(bytes.startsWith("\xff\xd8"));  // a JPEG
  QImage back;
  ASSERT_TRUE(back.loadFromData(bytes, "JPEG"));
  EXPECT_EQ(back.size(), QSize(250, 500));
  EXPECT_TRUE(near(back.pixelColor(125, 60), Qt::red));
  EXPECT_TRUE(near(back.pixelColor(125, 440), Qt::blue));
}

TEST(PhotoPickerTest, LeavingWithoutAPictureOrPickingAnUnreadableFileIsToldApart) {
  PhotoPickerDouble picker;
  QWidget screen;
  QList<bool> told;
  const auto open = [&] {
    PhotoPicker::shared().pickPhoto(&screen, [&](const QImage& picture) { told.append(picture.isNull()); });
  };
  open();
  picker->cancel();
  EXPECT_TRUE(told.isEmpty());
  picker->file = "not a picture";
  open();
  picker->pick();
  EXPECT_EQ(told, QList<bool>({true}));
  EXPECT_EQ(picker->openings, 2);
  // Transparent parts come out white, as JPEG keeps no transparency.
  QImage clear(4, 4, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  EXPECT_TRUE(near(ImageEncoder::drawn(clear, {4, 4}, 1.0).pixelColor(1, 1), Qt::white));
}

}  // namespace
