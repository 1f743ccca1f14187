#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture as the ad forms send it: drawn 250 points high at the screen's scale, the width in proportion and
// truncated to whole points, JPEG at full quality, Base64.
namespace AdPicture {

constexpr int kHeight = 250;

// The size in points; an empty size for a picture with no area.
QSize scaledSize(const QSize& picture);
// The size worth decoding a picture of the given size at: scaledSize at whole device pixels per point (rounded up),
// or the picture's own size where that is no bigger. Its scaledSize is the picture's, so the picture sent keeps the
// size the original gives it. Call on the main thread (it reads the screen's scale).
QSize decodeSize(const QSize& picture);
// The picture drawn at scaledSize; a null image for a picture with no area.
QImage scaled(const QImage& picture);
QString encoded(const QImage& scaledPicture);

}  // namespace AdPicture
