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
  // Only a scroll the user makes ends editing: a wheel, the bar, the page keys. The scroll that brings the field
  // reached by Tab into view is the stack's own and must leave that field editing.
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
    endEditing();
    emit scrolled();
  });
  // The stack itself is no stop for the Tab key (it would hold the focus unseen); its controls are.
  setFocusPolicy(Qt::NoFocus);
  // A control that takes the focus, however it came (Tab from outside the stack as well), is scrolled into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && content_->isAncestorOf(now)) ensureWidgetVisible(now);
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
  orderTabStops();
}

void StackScrollView::orderTabStops() {
  // Tab follows the stack from top to bottom, whatever order the views were made in.
  QWidget* previous = nullptr;
  for (QWidget* view : arrangedViews()) {
    QList<QWidget*> stops{view};
    stops += view->findChildren<QWidget*>();
    for (QWidget* stop : stops) {
      if (!(stop->focusPolicy() & Qt::TabFocus) || stop->focusProxy()) continue;
      if (previous) QWidget::setTabOrder(previous, stop);
      previous = stop;
    }
  }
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
