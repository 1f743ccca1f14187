#pragma once

class QStackedWidget;
class QWidget;

// The keyboard focus as containers change the screen they show. Left to Qt, focus in the screen going away passes
// to the first control of the screen that comes, and a text field there would start editing on its own, its keyboard
// bar over the screen. Here a text field never takes it so: the screen that comes gets what last had the focus in it
// when that is no text field, else (as told) its first control or the screen as a whole, from where Tab leads on.
namespace ScreenFocus {

enum class Landing {
  Screen,        // a tab that opens: its bar buttons are no place to land
  FirstControl,  // a screen opened from a row or a button: the keys go on into it (a list, say)
};

// Shows the screen in the stack, carrying the focus over as above when it was in the screen going away.
void show(QStackedWidget* stack, QWidget* screen, Landing landing);

}  // namespace ScreenFocus
