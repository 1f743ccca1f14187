#include "platform/DoneBar.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "platform/PlatformText.h"
#include "platform/TabBar.h"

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
    // A form's text area takes no tab characters: Tab walks on to the next field, as it does from a line.
    if (auto* area = qobject_cast<QPlainTextEdit*>(editor)) area->setTabChangesFocus(true);
    if (auto* area = qobject_cast<QTextEdit*>(editor)) area->setTabChangesFocus(true);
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
  if (parentWidget() != window) {
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    setParent(window);
    window->installEventFilter(this);
  }
  setGeometry(0, footOf(editor_) - height(), window->width(), height());
  show();
  raise();
}

int DoneBar::footOf(const QWidget* editor) {
  const QWidget* window = editor->window();
  int foot = window->height();
  // The tab bar of the tabs that hold the editor stays in reach: the bar stands right above it.
  for (const QWidget* above = editor->parentWidget(); above && above != window; above = above->parentWidget())
    for (const TabBar* tabs : above->findChildren<TabBar*>(Qt::FindDirectChildrenOnly))
      if (tabs->isVisible()) foot = std::min(foot, tabs->mapTo(window, QPoint(0, 0)).y());
  return foot;
}

bool DoneBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) showOverWindow();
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
