/*
 * Makes the thin grey separator widget drawn under form fields.
 */
#include "fields/FieldSeparator.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace FieldSeparator {

QWidget* make() {
  auto* line = new QWidget();
  line->setObjectName(QStringLiteral("separator"));
  line->setFixedHeight(1);
  // A plain QWidget paints no background without auto-fill, so the Window colour set below would
  // not show.
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, QColor::fromRgbF(0.7f, 0.7f, 0.7f));
  line->setPalette(palette);
  return line;
}

}  // namespace FieldSeparator
