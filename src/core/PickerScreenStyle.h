#pragma once

class QLabel;
class QPushButton;
class QWidget;

// The look shared by the screens that choose one value on a picker wheel.
namespace PickerScreenStyle {

// The label of a picker row: the reused one when the picker hands it over, else a new one in the application font
// at 14, centred, on one line, plain text (the values come from the site or the databases, never markup).
QLabel* rowLabel(QWidget* reusingView);
// The select button in the settings' action colours.
void colourSelectButton(QPushButton* button);

}  // namespace PickerScreenStyle
