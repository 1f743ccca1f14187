#pragma once

class QWidget;

// The grey line under each field of a form, one point high; the form gives it its width and place.
namespace FieldSeparator {

// A new line, named "separator".
QWidget* make();

}  // namespace FieldSeparator
