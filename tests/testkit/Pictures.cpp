/*
 * Renders solid-colour PNG bytes, wraps them in a fake reply served as image/png after a delay,
 * and finds the colour that covers the most pixels.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImage>

std::string pngBytes(QColor color, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

FakeReply picture(QColor color, int delayMs, QSize size) {
  FakeReply r;
  r.binary = pngBytes(color, size);
  r.contentType = "image/png";
  r.delayMs = delayMs;
  return r;
}

QColor dominant(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  return QColor::fromRgb(best);
}
