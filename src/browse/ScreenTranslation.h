#pragma once

#include <QString>

class ViewController;

namespace browse {
// Translates a screen as the lists need it: its widget tree, and its title and bar buttons (texts written in code) in
// the selected language.
void translateScreen(ViewController* screen);
// A text written in code, in the selected language.
QString translated(const QString& text);
// Shows a passing message to the user, translated.
void showToast(const char* message);
}  // namespace browse
