#pragma once

#include <QString>

class QPushButton;

// A push button in the settings' action colours: the action background and text, no border, rounded corners.
class ActionButtonStyle {
 public:
  // How a disabled button shows that a tap does nothing.
  enum class Disabled {
    Unchanged,
    LighterBackground,
    DarkerText,
  };

  // padding is a style-sheet padding ("6px 16px"); empty keeps the style's own.
  static void apply(QPushButton* button, Disabled disabled = Disabled::Unchanged, const QString& padding = {});
};
