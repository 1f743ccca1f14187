#pragma once

#include <QByteArray>
#include <QImage>

// A JPEG file of the picture that says, in its EXIF block, how it must be turned to be seen upright
// (orientation 1 to 8; 6 means a quarter turn clockwise).
QByteArray jpegWithOrientation(const QImage& picture, int orientation);
