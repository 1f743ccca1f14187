#pragma once

class QWidget;

// Text editing as the screens meet it: which control the user is typing in, and the ways a phone user ends typing
// without Done or Return.
namespace TextEditing {

// Whether the widget takes typed text: a line or text edit, or a spin box, that is not read-only.
bool isTextField(const QWidget* widget);

// The text field the user is typing in (the focus widget when it is one), or nullptr.
QWidget* editor();

// From now on, app-wide: Escape in a text control, or a press anywhere outside it (its own parts and the keyboard
// bars excepted), ends editing. Nothing is searched or sent, as Done or Return would. Escape in a dialog's text control
// is the dialog's: it closes it. Installing twice is harmless.
void endOnEscapeOrPressOutside();

}  // namespace TextEditing
