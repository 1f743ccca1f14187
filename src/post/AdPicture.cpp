/*
 * Sizes, draws and encodes ad pictures; decoding and drawing both start from scaledSize, so a
 * picture decoded smaller keeps its point size.
 */
#include "post/AdPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/ImageEncoder.h"

namespace AdPicture {

QSize scaledSize(const QSize& picture) {
  if (picture.width() <= 0 || picture.height() <= 0) return {};
  // Whole numbers throughout: in floating point a square picture could come out a point short of kHeight.
  const qint64 width = qint64(kHeight) * picture.width() / picture.height();
  // For 1000×800 the width is 250·1000/800 = 312; a 1×1000 sliver gives 0, raised to 1.
  return QSize(int(std::max<qint64>(1, width)), kHeight);
}

QSize decodeSize(const QSize& picture) {
  const QSize points = scaledSize(picture);
  if (points.isEmpty()) return {};
  const int perPoint = std::max(1, int(std::ceil(ImageEncoder::screenScale())));
  const QSize pixels = points * perPoint;
  // At scale 2, a 1000×800 picture decodes at 624×500, while a 300×200 one keeps its own size,
  // since 750×500 is no smaller.
  return pixels.height() < picture.height() ? pixels : picture;
}

QImage scaled(const QImage& picture) {
  const QSize size = scaledSize(picture.size());
  return size.isEmpty() ? QImage() : ImageEncoder::drawn(picture, size, ImageEncoder::screenScale());
}

QString encoded(const QImage& scaledPicture) { return ImageEncoder::jpegBase64(scaledPicture, 1.0); }

}  // namespace AdPicture
