/*
 * A filter installed once on the application turns Return or Enter on a focused button into a
 * click; every other event passes on untouched.
 */
#include "platform/ButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "platform/AppEventFilter.h"

namespace {

bool isReturn(const QKeyEvent* key) {
  // The keypad flag is dropped, so Enter on the number pad counts while Return with Shift or Ctrl
  // does not.
  const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

class PressOnReturn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!button || !button->hasFocus() || !isReturn(key)) return false;
    // As Space does: a button that cannot be pressed now takes the key and does nothing.
    if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible()) button->click();
    // The key is consumed even when nothing is clicked, so it goes no further.
    return true;
  }
};

}  // namespace

namespace ButtonKeys {

void pressOnReturn() { AppEventFilter::installOnce<PressOnReturn>(); }

}  // namespace ButtonKeys
