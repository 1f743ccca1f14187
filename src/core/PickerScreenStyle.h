#pragma once

class QPushButton;

// The look shared by the screens that choose one value on a picker wheel.
namespace PickerScreenStyle {

// The select button in the settings' action colours.
void colourSelectButton(QPushButton* button);

}  // namespace PickerScreenStyle
