/*
 * Replaces the push button's own painting with a white fill and a grey frame; the button's text
 * and icon are not drawn.
 */
#include "platform/BorderedButton.h"

#include <QPainter>

BorderedButton::BorderedButton(QWidget* parent) : QPushButton(parent) {}

void BorderedButton::paintEvent(QPaintEvent* event) {
  (void)event;
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QColor(0xd3, 0xd3, 0xd3));
  // Shrunk by one pixel so the one-pixel frame lands inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
