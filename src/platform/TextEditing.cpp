#include "platform/TextEditing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "platform/AppEventFilter.h"
#include "platform/KeyBar.h"

namespace {

bool insideKeyBar(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (qobject_cast<const KeyBar*>(w)) return true;
  return false;
}

class EndEditing : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) return escape(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress) pressed(watched, static_cast<QMouseEvent*>(event));
    return false;
  }

 private:
  static bool escape(QObject* watched, QKeyEvent* key) {
    QWidget* editor = TextEditing::editor();
    if (key->key() != Qt::Key_Escape || !editor || watched != editor) return false;
    // In a dialog Escape closes the dialog, wherever its focus is.
    if (qobject_cast<QDialog*>(editor->window())) return false;
    // The focus goes to what holds the field, so the keys go on from beside it rather than from the window's start.
    if (QWidget* around = editor->parentWidget())
      around->setFocus(Qt::OtherFocusReason);
    else
      editor->clearFocus();
    return true;
  }

  static void pressed(QObject* watched, QMouseEvent* press) {
    QWidget* editor = TextEditing::editor();
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!editor || !receiver) return;
    QWidget* window = receiver->window();
    // A popup or another window (a chooser's list, a menu) is no press outside.
    if (window != editor->window()) return;
    QWidget* at = window->childAt(window->mapFromGlobal(press->globalPosition().toPoint()));
    if (!at) at = window;
    if (at == editor || editor->isAncestorOf(at) || insideKeyBar(at)) return;
    // A control that takes the focus on a press still does, right after.
    editor->clearFocus();
  }
};

}  // namespace

namespace TextEditing {

bool isTextField(const QWidget* widget) {
  // Read-only ones have input methods off.
  if (!widget || !widget->testAttribute(Qt::WA_InputMethodEnabled)) return false;
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

QWidget* editor() {
  QWidget* focused = QApplication::focusWidget();
  return isTextField(focused) ? focused : nullptr;
}

void endOnEscapeOrPressOutside() { AppEventFilter::installOnce<EndEditing>(); }

}  // namespace TextEditing
