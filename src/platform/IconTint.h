#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// Icons drawn in one colour, keeping their shape (their transparency), as bars tint their icons.
namespace IconTint {

QPixmap tinted(const QPixmap& picture, const QColor& color);
// The icon in the colour at whatever size and screen scale it is drawn: the picture is made when a size is asked.
QIcon tinted(const QIcon& icon, const QColor& color);

}  // namespace IconTint
