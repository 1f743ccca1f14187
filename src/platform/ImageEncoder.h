#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures made ready to send: drawn at a size given in points at the screen's scale, JPEG-encoded, Base64.
namespace ImageEncoder {

// Device pixels per point of the screen the application shows on.
qreal screenScale();
// The picture drawn to fill an image of size x scale pixels; transparent parts come out white, as JPEG has none.
QImage drawn(const QImage& picture, QSize size, qreal scale);
// JPEG bytes at a quality from 0 to 1.
QByteArray jpeg(const QImage& picture, double quality);
// Standard Base64 of the JPEG bytes, on one line.
QString jpegBase64(const QImage& picture, double quality);

}  // namespace ImageEncoder
