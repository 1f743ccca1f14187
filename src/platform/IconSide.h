#pragma once

class QLabel;

// Rows with an icon at their leading edge keep their text beside it, whatever the script of the text itself: a
// Persian name in a left-to-right interface too.
namespace IconSide {

// Aligns the label's text to the leading edge of the interface, vertically centred.
void align(QLabel* label);

}  // namespace IconSide
