#include "platform/IconTint.h"

#include <QPainter>

namespace IconTint {

QPixmap tinted(const QPixmap& picture, const QColor& color) {
  if (picture.isNull()) return picture;
  QPixmap out = picture;
  QPainter painter(&out);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(out.rect(), color);
  painter.end();
  return out;
}

QIcon tinted(const QIcon& icon, const QColor& color, QSize size) {
  if (icon.isNull()) return icon;
  return QIcon(tinted(icon.pixmap(size), color));
}

}  // namespace IconTint
