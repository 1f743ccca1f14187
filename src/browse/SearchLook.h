#pragma once

class QPushButton;
class ViewController;

// The look the search screens share: the navigation bar and its buttons in the settings' action colours, and the
// search button on the action background.
namespace SearchLook {

// Bar colours, the title at 19 and every bar button item at 15 with the action text colour.
void styleBars(ViewController* screen);
void styleButton(QPushButton* button);

}  // namespace SearchLook
