#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

// The bundled icon font (Font Awesome 4.7, family "FontAwesome") and its icon-name -> glyph table.
namespace IconFont {
// "FontAwesome"
QString family();
QFont font(int size);
// The glyph of an icon such as "star-o" (a leading "fa-" is allowed); an empty text for an unknown name.
QString glyph(const QString& name);
// The icon's glyph as an icon in one colour, drawn at whatever size it is asked for: no picture is made before a
// size is known, and none is scaled.
QIcon icon(const QString& name, const QColor& color);
}  // namespace IconFont
