/*
 * Draws repeatable placeholder PNGs with Qt, types pictures by their leading bytes and decodes
 * Base64 for uploads. makePicture takes every value from a generator seeded only by its argument.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <random>

namespace demo {

std::string makePicture(uint32_t seed, int width, int height) {
  // Colours, sizes and positions come from this generator in a fixed order, so reordering the
  // rng() calls changes every picture for a given seed.
  std::mt19937 rng(seed);
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor::fromHsv(static_cast<int>(rng() % 360), 90, 230));
  {
    // The painter is scoped so it has finished drawing before the image is encoded below.
    QPainter painter(&image);
    for (int i = 0; i < 5; ++i) {
      const QColor colour = QColor::fromHsv(static_cast<int>(rng() % 360), 140 + static_cast<int>(rng() % 100),
                                            140 + static_cast<int>(rng() % 100));
      // The width ranges from width/6 to width/6 + width/2; for 480 that is 80 to 320. Both width
      // and height must be positive, since they serve as moduli.
      const int w = width / 6 + static_cast<int>(rng() % static_cast<uint32_t>(width / 2 + 1));
      const int h = height / 6 + static_cast<int>(rng() % static_cast<uint32_t>(height / 2 + 1));
      const int x = static_cast<int>(rng() % static_cast<uint32_t>(width));
      const int y = static_cast<int>(rng() % static_cast<uint32_t>(height));
      // Each rectangle is centred on the random point and may run past the edges, where it is
      // clipped.
      painter.fillRect(x - w / 2, y - h / 2, w, h, colour);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

std::string pictureType(const std::string& bytes) {
  // The size must exceed the signature, so a text of just these three bytes is not typed.
  if (bytes.size() > 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0) return "image/jpeg";
  if (bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0) return "image/png";
  return "";
}

bool decodeBase64(const std::string& in, std::string& out) {
  out.clear();
  unsigned value = 0;
  int bits = 0;
  bool padding = false;
  for (const char c : in) {
    int d;
    if (c >= 'A' && c <= 'Z')
      d = c - 'A';
    else if (c >= 'a' && c <= 'z')
      d = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      d = c - '0' + 52;
    else if (c == '+')
      d = 62;
    else if (c == '/')
      d = 63;
    else if (c == '=') {
      padding = true;
      continue;
    } else if (c == '\n' || c == '\r' || c == ' ')
      continue;
    else
      return false;
    // Any data after an "=" makes the whole text invalid.
    if (padding) return false;
    value = (value << 6) | static_cast<unsigned>(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // Emits a byte each time 8 bits have built up. "QQ==" gives digits 16 and 16, which make 12
      // bits; (1040 >> 4) & 0xFF is 65, "A", and the 4 leftover bits are dropped.
      out.push_back(static_cast<char>((value >> bits) & 0xFF));
    }
  }
  // Empty output counts as failure, so padding-only text returns false.
  return !out.empty();
}

}  // namespace demo
