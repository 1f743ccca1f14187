#include "platform/PickerView.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

PickerView::PickerView(QWidget* parent) : QScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  content_ = new QWidget();
  content_->installEventFilter(this);
  setWidget(content_);
  band_ = new QFrame(viewport());
  band_->setFrameShape(QFrame::Box);
  band_->setStyleSheet(
      QStringLiteral("QFrame { border-top: 1px solid #c8c8c8; border-bottom: 1px solid #c8c8c8; "
                     "border-left: none; border-right: none; background: transparent; }"));
  band_->setAttribute(Qt::WA_TransparentForMouseEvents);
  rest_ = new QTimer(this);
  rest_->setSingleShot(true);
  rest_->setInterval(kRestMs);
  connect(rest_, &QTimer::timeout, this, &PickerView::settle);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (!moving_) rest_->start();
  });
}

void PickerView::setRowHeight(int height) {
  rowHeight_ = std::max(1, height);
  placeRows();
}

void PickerView::reloadAllComponents() {
  const int count = dataSource_ ? std::max(0, dataSource_->numberOfRows(this)) : 0;
  QList<QWidget*> views;
  for (int row = 0; row < count; ++row) {
    QWidget* reusing = row < rows_.size() ? rows_[row] : nullptr;
    QWidget* view = delegate_ ? delegate_->viewForRow(this, row, reusing) : nullptr;
    if (!view) view = new QWidget();
    view->setParent(content_);
    view->show();
    views.append(view);
  }
  for (QWidget* old : rows_)
    if (!views.contains(old)) old->deleteLater();
  rows_ = views;
  selected_ = std::clamp(selected_, 0, std::max(0, count - 1));
  placeRows();
}

QWidget* PickerView::viewForRow(int row) const { return row >= 0 && row < rows_.size() ? rows_[row] : nullptr; }

void PickerView::selectRow(int row, bool animated) {
  (void)animated;
  if (row < 0 || row >= rows_.size()) return;
  rest_->stop();
  selected_ = row;
  moveTo(row);
}

void PickerView::placeRows() {
  // Only whole rows, an odd number so the band sits in the middle; the margins take what is left over.
  const int room = contentsRect().height();
  int shown = std::max(1, room / rowHeight_);
  if (shown % 2 == 0) --shown;
  const int spare = std::max(0, room - shown * rowHeight_);
  setViewportMargins(0, spare / 2, 0, spare - spare / 2);
  verticalScrollBar()->setSingleStep(rowHeight_);
  const int pad = std::max(0, (viewport()->height() - rowHeight_) / 2);
  const int width = viewport()->width();
  content_->resize(width, int(rows_.size()) * rowHeight_ + 2 * pad);
  for (int row = 0; row < rows_.size(); ++row) rows_[row]->setGeometry(0, pad + row * rowHeight_, width, rowHeight_);
  band_->setGeometry(0, pad, width, rowHeight_);
  band_->raise();
  moveTo(selected_);
}

void PickerView::moveTo(int row) {
  moving_ = true;
  verticalScrollBar()->setValue(row * rowHeight_);
  moving_ = false;
}

void PickerView::settle() {
  if (rows_.isEmpty()) return;
  const int value = verticalScrollBar()->value();
  const int row = std::clamp((value + rowHeight_ / 2) / rowHeight_, 0, int(rows_.size()) - 1);
  selected_ = row;
  moveTo(row);
  if (delegate_) delegate_->didSelectRow(this, row);
}

void PickerView::turnBy(int rows) {
  if (rows_.isEmpty()) return;
  const int row = std::clamp(selected_ + rows, 0, int(rows_.size()) - 1);
  rest_->stop();
  if (row == selected_) return;
  selected_ = row;
  moveTo(row);
  if (delegate_) delegate_->didSelectRow(this, row);
}

void PickerView::wheelEvent(QWheelEvent* event) {
  // One row per notch (120 eighths of a degree); touchpads send smaller steps that add up.
  wheelDelta_ += event->angleDelta().y();
  const int notches = wheelDelta_ / 120;
  wheelDelta_ -= notches * 120;
  if (notches != 0) turnBy(-notches);
  event->accept();
}

void PickerView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      turnBy(-1);
      break;
    case Qt::Key_Down:
      turnBy(1);
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int page = std::max(1, viewport()->height() / rowHeight_);
      turnBy(event->key() == Qt::Key_PageUp ? -page : page);
      break;
    }
    default:
      QScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}

void PickerView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  placeRows();
}

bool PickerView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int pad = std::max(0, (viewport()->height() - rowHeight_) / 2);
    const int row = (int(mouse->position().y()) - pad) / rowHeight_;
    if (mouse->position().y() >= pad && row >= 0 && row < rows_.size()) {
      selectRow(row, true);
      if (delegate_) delegate_->didSelectRow(this, row);
    }
    return true;
  }
  return QScrollArea::eventFilter(watched, event);
}
