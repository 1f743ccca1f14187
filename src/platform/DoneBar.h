#pragma once

#include <QPointer>

#include "platform/KeyBar.h"

class QPushButton;

// The bar that stands above the keyboard while a text control is edited: a flexible space, then the Done
// key. Here it shows at the foot of the control's window while the control has the keyboard focus, above the tab bar
// of the tabs that hold the control, which stays in reach. Done takes the focus away, which ends editing, and tells the
// screen.
class DoneBar : public KeyBar {
  Q_OBJECT
 public:
  // Attaches to a one-line or multi-line text control (QLineEdit, QPlainTextEdit, QTextEdit, ...) and lives as
  // long as it.
  explicit DoneBar(QWidget* editor);
  ~DoneBar() override;

  QWidget* editor() const { return editor_; }
  QPushButton* doneButton() const { return done_; }
  // The bar attached to an editor, or nullptr.
  static DoneBar* of(const QWidget* editor);

  // What the Done key does.
  void tapDone();

 signals:
  // The Done key was tapped; editing has ended.
  void done();
  // Editing ended, by the Done key or because the focus moved elsewhere.
  void editingEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showOverWindow();
  // Where the bar's foot goes, in the editor's window.
  static int footOf(const QWidget* editor);

  QPointer<QWidget> editor_;
  QPushButton* done_;
};
