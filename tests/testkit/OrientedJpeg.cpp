#include "OrientedJpeg.h"

#include <QBuffer>

QByteArray jpegWithOrientation(const QImage& picture, int orientation) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG", 95);
  // An APP1 segment: "Exif", a big-endian TIFF header and one IFD holding the orientation tag (0x0112, SHORT).
  QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
  tiff += QByteArray("\x00\x01", 2);                          // one entry
  tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);  // tag, type SHORT, count 1
  tiff += char(0);
  tiff += char(orientation);
  tiff += QByteArray("\x00\x00", 2);          // value padding
  tiff += QByteArray("\x00\x00\x00\x00", 4);  // no next IFD
  const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
  const int length = int(payload.size()) + 2;
  QByteArray segment("\xff\xe1", 2);
  segment += char(length >> 8);
  segment += char(length & 0xff);
  segment += payload;
  return jpeg.left(2) + segment + jpeg.mid(2);  // right after the start-of-image marker
}
