#include "platform/DoneBar.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/PlatformText.h"

DoneBar::DoneBar(QWidget* editor) : KeyBar(nullptr), editor_(editor) {
  setObjectName(QStringLiteral("doneBar"));
  setFixedHeight(44);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 0, 12, 0);
  row->addStretch(1);
  done_ = newKey(PlatformText::done());
  done_->setObjectName(QStringLiteral("doneKey"));
  done_->setFocusPolicy(Qt::NoFocus);  // a tap on Done must not take the focus before it ends editing
  QFont bold;
  bold.setBold(true);
  done_->setFont(bold);
  row->addWidget(done_);
  connect(done_, &QPushButton::clicked, this, &DoneBar::tapDone);
  hide();
  if (editor) {
    editor->setProperty("doneBar", QVariant::fromValue<QObject*>(this));
    editor->installEventFilter(this);
    connect(editor, &QObject::destroyed, this, &QObject::deleteLater);
    if (editor->hasFocus()) showOverWindow();
  }
}

DoneBar::~DoneBar() {
  if (editor_) editor_->setProperty("doneBar", QVariant());
}

DoneBar* DoneBar::of(const QWidget* editor) {
  return editor ? qobject_cast<DoneBar*>(editor->property("doneBar").value<QObject*>()) : nullptr;
}

void DoneBar::tapDone() {
  if (editor_ && editor_->hasFocus())
    editor_->clearFocus();  // ends editing; the focus-out hides the bar
  else
    hide();
  emit done();
}

void DoneBar::showOverWindow() {
  QWidget* window = editor_ ? editor_->window() : nullptr;
  if (!window) return;
  if (parentWidget() != window) setParent(window);
  setGeometry(0, window->height() - height(), window->width(), height());
  show();
  raise();
}

bool DoneBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_) {
    if (event->type() == QEvent::FocusIn) {
      showOverWindow();
    } else if (event->type() == QEvent::FocusOut) {
      // Another window or a popup taking the keyboard for a while does not end editing.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QWidget::eventFilter(watched, event);
      hide();
      emit editingEnded();
    } else if (event->type() == QEvent::Hide && isVisible()) {
      hide();
    }
  }
  return QWidget::eventFilter(watched, event);
}
