#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <string>

#include "FakeSite.h"

// PNG bytes of a plain picture, and a fake-site reply that serves one.
std::string pngBytes(QColor color, QSize size = {40, 30});
FakeReply picture(QColor color, int delayMs = 0, QSize size = {40, 30});
// The colour most of the picture has (alpha ignored): a surface's colour, whatever is drawn on it.
QColor dominant(const QImage& image);
