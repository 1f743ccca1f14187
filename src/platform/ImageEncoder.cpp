/*
 * Prepares a picture for sending. screenScale reads the primary screen's device pixel ratio, and
 * drawn renders the picture over white at points times that scale. jpeg encodes into an in-memory
 * buffer, and jpegBase64 wraps that output as Latin-1 text.
 */
#include "platform/ImageEncoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace ImageEncoder {

qreal screenScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

QImage drawn(const QImage& picture, QSize size, qreal scale) {
  // Points become device pixels rounded to the nearest: 100x50 points at scale 1.5 give 150x75
  // pixels. A zero or negative result returns a null image.
  const QSize pixels(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale)));
  if (pixels.isEmpty()) return {};
  QImage out(pixels, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(out.rect(), picture);
  painter.end();
  // The ratio is set so the image reports its size in points again, e.g. 150x75 pixels at 1.5 read
  // as 100x50.
  out.setDevicePixelRatio(scale);
  return out;
}

QByteArray jpeg(const QImage& picture, double quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Quality is clamped to 0..1, then mapped to Qt's 0..100 scale: 0.85 gives 85 and 1.3 gives 100.
  picture.save(&buffer, "JPEG", int(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
  return bytes;
}

QString jpegBase64(const QImage& picture, double quality) {
  return QString::fromLatin1(jpeg(picture, quality).toBase64());
}

}  // namespace ImageEncoder
