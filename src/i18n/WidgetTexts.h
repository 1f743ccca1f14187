#pragma once

#include <QString>
#include <functional>

class QWidget;

// The texts of a widget that the translator looks up, by the widget's kind: labels, text views and line edits
// with their placeholders, buttons of every sort, group boxes, combo boxes, tab bars and the items of tool and
// menu bars. In a left-to-right language a label set to a side keeps to the left edge, whatever its text. A widget is
// matched by the first Qt class it derives from, so controls built on Qt's widgets are translated as their base kind
// without a row of their own.
class WidgetTexts {
 public:
  using Lookup = std::function<QString(const QString&)>;

  // Replaces the widget's own texts by their lookups; its child widgets are left to the caller.
  static void translate(QWidget* widget, const Lookup& lookup);
};
