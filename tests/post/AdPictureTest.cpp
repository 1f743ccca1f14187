/*
 * Tests for AdPicture's size rules and how they fit PhotoPicker: scaledSize gives the size a
 * picture is sent at, and decodeSize gives a smaller size to read a file at. The third test reads
 * a real JPEG file both ways and checks that each read gives the same sent size.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "OrientedJpeg.h"
#include "platform/ImageEncoder.h"
#include "platform/PhotoPicker.h"
#include "post/AdPicture.h"

namespace {

// The width is the picture's width times 250 over its height, with the fraction dropped. So
// 400x300 gives 333.3, sent as 333; 300x400 gives 187.5, sent as 187; 103x103 is scaled up to 250.
// The case 1x5000 gives 0.05 but expects 1, so the width never drops to zero. A zero side in
// either position gives a default QSize.
TEST(AdPictureTest, SentSizeIs250PointsHighWithTheWidthInProportionTruncated) {
  struct Case {
    QSize picture;
    QSize points;
  };
  for (const Case& c : {Case{{400, 300}, {333, 250}}, Case{{300, 400}, {187, 250}}, Case{{1000, 750}, {333, 250}},
                        Case{{4000, 3000}, {333, 250}}, Case{{103, 103}, {250, 250}}, Case{{282, 141}, {500, 250}},
                        Case{{1, 5000}, {1, 250}}, Case{{0, 10}, {}}, Case{{10, 0}, {}}}) {
    SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
    EXPECT_EQ(AdPicture::scaledSize(c.picture), c.points);
  }
}

// A picture is decoded no bigger than it is sent, and still sent at the size its original gives it.
TEST(AdPictureTest, DecodedSizeKeepsTheSentSizeOfTheOriginal) {
  // Device pixels per point, rounded up, so a fractional screen scale still gets whole pixels.
  const int perPoint = int(std::ceil(ImageEncoder::screenScale()));
  for (const QSize picture : {QSize(4000, 3000), QSize(3000, 4000), QSize(4001, 2999), QSize(1003, 1003),
                              QSize(333, 250), QSize(300, 200), QSize(20, 9000)}) {
    SCOPED_TRACE(testing::Message() << picture.width() << "x" << picture.height());
    const QSize decoded = AdPicture::decodeSize(picture);
    EXPECT_EQ(AdPicture::scaledSize(decoded), AdPicture::scaledSize(picture));
    EXPECT_LE(decoded.width(), picture.width());
    // The decoded height is capped at kHeight points in device pixels; a picture already shorter
    // than that, such as 300x200 at scale 1, keeps its own height.
    EXPECT_EQ(decoded.height(), std::min(picture.height(), AdPicture::kHeight * perPoint));
  }
}

// A 4000x3000 photo is written with orientation values 1 and 6. The photo read at its decode size
// must be shorter than the whole read, yet scale to the same sent size.
TEST(AdPictureTest, APhotoReadAtItsDecodedSizeIsSentAtTheSizeOfTheWholePhoto) {
  QTemporaryDir folder;
  QImage photo(4000, 3000, QImage::Format_RGB32);
  photo.fill(Qt::darkCyan);
  for (const int orientation : {1, 6}) {
    SCOPED_TRACE(orientation);
    const QString path = folder.filePath(QStringLiteral("photo-%1.jpg").arg(orientation));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpegWithOrientation(photo, orientation));
    file.close();
    const QImage whole = PhotoPicker::readPicture(path);
    const QImage decoded = PhotoPicker::readPicture(path, AdPicture::decodeSize(whole.size()));
    EXPECT_LT(decoded.height(), whole.height());
    EXPECT_EQ(AdPicture::scaled(decoded).size(), AdPicture::scaled(whole).size());
  }
}

}  // namespace
