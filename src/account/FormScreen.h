#pragma once

#include <QList>

class BusyIndicator;
class QLineEdit;
class QPushButton;
class QWidget;
class ViewController;

// What the login and registration screens share when they load: the application font at 14, the busy
// indicator hidden, the Done key on every field, the action colours on the busy indicator and the main
// button, and the screen translated.
namespace FormScreen {
void prepare(ViewController* screen, const QList<QLineEdit*>& fields, QPushButton* button, BusyIndicator* loading);
// Ends editing on the screen, which hides the keyboard.
void doneKeyboard(QWidget* screen);
}  // namespace FormScreen
