#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// Icons drawn in one colour, keeping their shape (their transparency), as bars tint their icons.
namespace IconTint {

QPixmap tinted(const QPixmap& picture, const QColor& color);
QIcon tinted(const QIcon& icon, const QColor& color, QSize size);

}  // namespace IconTint
