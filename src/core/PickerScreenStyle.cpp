/*
 * Styles the select button as an action button whose disabled text is darker.
 */
#include "core/PickerScreenStyle.h"

#include "core/ActionButtonStyle.h"

namespace PickerScreenStyle {

void colourSelectButton(QPushButton* button) {
  ActionButtonStyle::apply(button, ActionButtonStyle::Disabled::DarkerText);
}

}  // namespace PickerScreenStyle
