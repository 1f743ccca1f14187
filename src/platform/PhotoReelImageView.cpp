/*
 * Draws the label's pixmap scaled by the content mode and centred in the view. AspectFill may
 * overflow the view and AspectFit may leave bars; the clip keeps any overflow inside the view.
 */
#include "platform/PhotoReelImageView.h"

#include <QPainter>

PhotoReelImageView::PhotoReelImageView(QWidget* parent) : QLabel(parent) {
  // Mouse events go to the widget beneath, so the picture never takes a press or a drag.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAutoFillBackground(true);
}

void PhotoReelImageView::setContentMode(ContentMode mode) {
  mode_ = mode;
  update();
}

void PhotoReelImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap shown = pixmap();
  if (shown.isNull() || shown.width() == 0 || shown.height() == 0) return;
  QSize size = shown.size();
  switch (mode_) {
    case ContentMode::ScaleToFill:
      size = this->size();
      break;
    case ContentMode::AspectFit:
      size.scale(this->size(), Qt::KeepAspectRatio);
      break;
    case ContentMode::AspectFill:
      size.scale(this->size(), Qt::KeepAspectRatioByExpanding);
      break;
  }
  // Worked: a 400x300 pixmap in a 200x200 view with AspectFill scales to 266x200, so x =
  // (200-266)/2 = -33 and both sides are clipped.
  const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRect(rect());
  painter.drawPixmap(target, shown);
}
