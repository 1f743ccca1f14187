#include "platform/ScreenFocus.h"

#include <QStackedWidget>

#include "platform/TextEditing.h"

namespace {

bool canLand(const QWidget* control, const QWidget* screen) {
  return control->isEnabled() && control->isVisibleTo(screen) && !TextEditing::isTextField(control);
}

// The first control of the screen that Tab would reach, when it is no text field.
QWidget* firstControl(QWidget* screen) {
  for (QWidget* w = screen->nextInFocusChain(); w != screen && screen->isAncestorOf(w); w = w->nextInFocusChain()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isEnabled() || !w->isVisibleTo(screen)) continue;
    return TextEditing::isTextField(w) ? nullptr : w;
  }
  return nullptr;
}

}  // namespace

namespace ScreenFocus {

void show(QStackedWidget* stack, QWidget* screen, Landing landing) {
  QWidget* leaving = stack->currentWidget();
  // What the window gives the keys to, active or not: in the background it still hands them on when it comes back.
  QWidget* focused = stack->window()->focusWidget();
  const bool carry = leaving && leaving != screen && focused && (focused == leaving || leaving->isAncestorOf(focused));
  // Parked on the stack, outside both screens, the focus is left alone by the switch.
  if (carry) stack->setFocus(Qt::OtherFocusReason);
  stack->setCurrentWidget(screen);
  if (!carry) return;
  QWidget* target = screen->focusWidget();
  if (!target || target == screen || !canLand(target, screen))
    target = landing == Landing::FirstControl ? firstControl(screen) : nullptr;
  (target ? target : screen)->setFocus(Qt::OtherFocusReason);
}

}  // namespace ScreenFocus
