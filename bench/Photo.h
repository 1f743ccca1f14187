#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

// A photo-like picture of 4000 x 3000: gradients with noise, so its JPEG is neither trivially small nor quick to
// decode.
inline QImage photo() {
  QImage image(4000, 3000, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 4000, 3000);
  gradient.setColorAt(0, QColor(30, 90, 160));
  gradient.setColorAt(1, QColor(220, 180, 90));
  painter.fillRect(image.rect(), gradient);
  painter.end();
  QRandomGenerator random(7);
  for (int y = 0; y < image.height(); y += 3) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] ^= random.bounded(0x202020);
  }
  return image;
}
