/*
 * Paints a scaled label's picture straight into its contents rectangle with smooth filtering; an
 * unscaled or empty label paints as a plain QLabel.
 */
#include "platform/StretchedPicture.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent) : QLabel(parent) {}

void StretchedPicture::paintEvent(QPaintEvent* event) {
  const QPixmap picture = pixmap();
  if (!hasScaledContents() || picture.isNull()) return QLabel::paintEvent(event);
  QPainter painter(this);
  drawFrame(&painter);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(contentsRect(), picture);
}
