#include "post/AdPicture.h"

#include <algorithm>

#include "platform/ImageEncoder.h"

namespace AdPicture {

QSize scaledSize(const QSize& picture) {
  if (picture.width() <= 0 || picture.height() <= 0) return {};
  return QSize(std::max(1, int(double(kHeight) / picture.height() * picture.width())), kHeight);
}

QImage scaled(const QImage& picture) {
  const QSize size = scaledSize(picture.size());
  return size.isEmpty() ? QImage() : ImageEncoder::drawn(picture, size, ImageEncoder::screenScale());
}

QString encoded(const QImage& scaledPicture) { return ImageEncoder::jpegBase64(scaledPicture, 1.0); }

}  // namespace AdPicture
