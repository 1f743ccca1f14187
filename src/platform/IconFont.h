#pragma once

#include <QFont>
#include <QString>

// The bundled icon font (Font Awesome 4.7, family "FontAwesome") and its icon-name -> glyph table.
namespace IconFont {
// "FontAwesome"
QString family();
QFont font(int size);
// The glyph of an icon such as "star-o" (a leading "fa-" is allowed); an empty text for an unknown name.
QString glyph(const QString& name);
}  // namespace IconFont
