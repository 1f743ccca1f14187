#include "platform/StackScrollView.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const char* kArranged = "arrangedView";
}  // namespace

StackScrollView::StackScrollView(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("stackScrollView"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  content_ = new QWidget();
  content_->setObjectName(QStringLiteral("stackContent"));
  column_ = new QVBoxLayout(content_);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  column_->addStretch(1);
  content_->installEventFilter(this);
  setWidget(content_);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    endEditing();
    emit scrolled();
  });
}

void StackScrollView::addArrangedView(QWidget* view, const QMargins& insets, Qt::Alignment alignment, bool fillWidth) {
  if (!view) return;
  auto* holder = new QWidget(content_);
  holder->setProperty(kArranged, QVariant::fromValue<QObject*>(view));
  holder->installEventFilter(this);
  auto* box = new QVBoxLayout(holder);
  box->setContentsMargins(insets);
  box->setSpacing(0);
  if (fillWidth)
    box->addWidget(view);
  else
    box->addWidget(view, 0, alignment | Qt::AlignTop);
  // Before the closing stretch, so the stack stays packed at the top.
  column_->insertWidget(column_->count() - 1, holder);
  holders_.append(holder);
  view->show();
  holder->show();
}

void StackScrollView::removeArrangedView(QWidget* view) {
  for (QWidget* holder : holders_) {
    if (holder->property(kArranged).value<QObject*>() != view) continue;
    holders_.removeOne(holder);
    column_->removeWidget(holder);
    holder->hide();
    holder->deleteLater();
    return;
  }
}

QList<QWidget*> StackScrollView::arrangedViews() const {
  QList<QWidget*> views;
  for (QWidget* holder : holders_)
    if (auto* view = qobject_cast<QWidget*>(holder->property(kArranged).value<QObject*>())) views.append(view);
  return views;
}

void StackScrollView::endEditing() {
  QWidget* focused = QApplication::focusWidget();
  if (focused && content_->isAncestorOf(focused)) focused->clearFocus();
}

bool StackScrollView::eventFilter(QObject* watched, QEvent* event) {
  // A press that reaches the stack itself, beside every control, ends editing.
  if (event->type() == QEvent::MouseButtonPress &&
      (watched == content_ || holders_.contains(qobject_cast<QWidget*>(watched))))
    endEditing();
  return QScrollArea::eventFilter(watched, event);
}
