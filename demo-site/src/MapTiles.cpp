#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "Routes.h"

namespace demo {
namespace {

constexpr int kTile = 256;
constexpr int kMaxZoom = 19;

// Land where a few long waves over the whole world add up high enough, so neighbouring tiles and zoom levels agree.
bool land(double u, double v) {
  const double h =
      std::sin(u * 14.0) + std::cos(v * 11.0) + 0.6 * std::sin((u + v) * 37.0) + 0.3 * std::cos((u - v) * 91.0);
  return h > 0.2;
}

}  // namespace

// A generated map picture of tile x, y at zoom z (Web Mercator numbering): land, sea, a grid and the tile's border.
// No text: the site runs without a GUI application, so no fonts.
Reply mapTile(int z, int x, int y) {
  if (z < 0 || z > kMaxZoom || x < 0 || y < 0 || x >= (1 << z) || y >= (1 << z))
    return Reply{404, "no such tile", "text/plain; charset=utf-8"};
  QImage image(kTile, kTile, QImage::Format_RGB32);
  const double world = static_cast<double>(kTile) * static_cast<double>(1 << z);
  for (int py = 0; py < kTile; ++py) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(py));
    const double v = (static_cast<double>(y) * kTile + py) / world;
    for (int px = 0; px < kTile; ++px) {
      const double u = (static_cast<double>(x) * kTile + px) / world;
      row[px] = land(u, v) ? qRgb(0xe8, 0xe4, 0xd0) : qRgb(0xaa, 0xd3, 0xdf);
    }
  }
  {
    QPainter painter(&image);
    painter.setPen(QColor(0xc0, 0xb8, 0xa8));
    for (int i = 64; i < kTile; i += 64) {
      painter.drawLine(i, 0, i, kTile);
      painter.drawLine(0, i, kTile, i);
    }
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, kTile - 1, kTile - 1);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return Reply{200, bytes.toStdString(), "image/png"};
}

}  // namespace demo
