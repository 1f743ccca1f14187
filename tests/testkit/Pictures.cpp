#include "Pictures.h"

#include <QBuffer>
#include <QByteArray>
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
