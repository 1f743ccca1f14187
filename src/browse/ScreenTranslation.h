#pragma once

class ViewController;

namespace browse {
// Translates a screen as the lists need it: its widget tree, and its title and bar buttons (texts written in code) in
// the selected language.
void translateScreen(ViewController* screen);
// Shows a passing message to the user, translated.
void showToast(const char* message);
}  // namespace browse
