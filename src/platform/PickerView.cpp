/*
 * Keeps a one-column wheel in a scroll area whose content widget is as tall as all rows plus a pad
 * above and below, so a scroll value of row*rowHeight puts that row under the fixed band.
 * placeRows sizes the margins, the content and the band, and runs after the row count, the row
 * height or the size changes. layoutRows keeps views only for rows near the scroll position and
 * recycles the rest through spare_. Scroll changes not made by moveTo start the rest timer, whose
 * settle snaps to the nearest row and tells the delegate.
 */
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
  // The filter turns a button release on the content into a row choice.
  content_->installEventFilter(this);
  setWidget(content_);
  // The band is a child of the viewport, not of the content, so it stays put while the rows scroll
  // beneath it.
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
  // Every scroll change refreshes the row views. Only changes not made by moveTo, such as drags,
  // start the single-shot timer, and each further change restarts it, so the wheel snaps only
  // after standing still for kRestMs.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    layoutRows();
    if (!moving_) rest_->start();
  });
}

void PickerView::setRowHeight(int height) {
  rowHeight_ = std::max(1, height);
  placeRows();
}

void PickerView::reloadAllComponents() {
  // A negative count from the data source counts as no rows.
  count_ = dataSource_ ? std::max(0, dataSource_->numberOfRows(this)) : 0;
  // Every view is filled again, for whatever row it comes to show.
  for (QWidget* view : std::as_const(shown_)) {
    view->hide();
    spare_.append(view);
  }
  shown_.clear();
  // With no rows selected_ stays 0; selectedRow still reports -1 because count_ is 0.
  selected_ = std::clamp(selected_, 0, std::max(0, count_ - 1));
  placeRows();
}

void PickerView::selectRow(int row, bool animated) {
  (void)animated;
  if (row < 0 || row >= count_) return;
  // Stopping the timer keeps a pending settle from overriding the chosen row and telling the
  // delegate.
  rest_->stop();
  selected_ = row;
  moveTo(row);
}

// With a 180-pixel viewport and 36-pixel rows the pad is 72, enough for row 0 and the last row to
// reach the band.
int PickerView::pad() const { return std::max(0, (viewport()->height() - rowHeight_) / 2); }

void PickerView::placeRows() {
  // Only whole rows, an odd number so the band sits in the middle; the margins take what is left over.
  const int room = contentsRect().height();
  // Worked: 216 pixels of room with 36-pixel rows fit 6 rows, which is cut to 5, leaving 36 pixels
  // split 18 above and 18 below.
  int shown = std::max(1, room / rowHeight_);
  if (shown % 2 == 0) --shown;
  const int spare = std::max(0, room - shown * rowHeight_);
  setViewportMargins(0, spare / 2, 0, spare - spare / 2);
  verticalScrollBar()->setSingleStep(rowHeight_);
  const int width = viewport()->width();
  // With the viewport an odd number of rows tall, 2*pad equals (shown-1)*rowHeight, so the
  // furthest scroll is (count-1)*rowHeight and the last row reaches the band exactly.
  content_->resize(width, count_ * rowHeight_ + 2 * pad());
  for (auto it = shown_.cbegin(); it != shown_.cend(); ++it)
    it.value()->setGeometry(0, pad() + it.key() * rowHeight_, width, rowHeight_);
  band_->setGeometry(0, pad(), width, rowHeight_);
  band_->raise();
  // Reapplying the selected row's scroll value after sizes change keeps the same row under the
  // band.
  moveTo(selected_);
  layoutRows();
}

void PickerView::layoutRows() {
  int first = 0;
  int last = -1;
  if (count_ > 0) {
    // Worked: with 5 rows in view and the scroll at row 40 of 100, rows 35 through 50 keep views.
    const int page = std::max(1, viewport()->height() / rowHeight_);
    const int top = verticalScrollBar()->value() / rowHeight_;
    first = std::max(0, top - page);
    last = std::min(count_ - 1, top + 2 * page);
  }
  // erase returns the next iterator, so the loop advances by hand only when it keeps a row.
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it.key() >= first && it.key() <= last) {
      ++it;
      continue;
    }
    it.value()->hide();
    spare_.append(it.value());
    it = shown_.erase(it);
  }
  const int width = viewport()->width();
  for (int row = first; row <= last; ++row) {
    if (shown_.contains(row)) continue;
    // Spare views are offered to the delegate newest first. A spare it does not return is deleted
    // later, and a null answer gets an empty widget so the row still has a view.
    QWidget* reusing = spare_.isEmpty() ? nullptr : spare_.takeLast();
    QWidget* view = delegate_ ? delegate_->viewForRow(this, row, reusing) : nullptr;
    if (!view) view = new QWidget();
    if (reusing && view != reusing) reusing->deleteLater();
    view->setParent(content_);
    view->setGeometry(0, pad() + row * rowHeight_, width, rowHeight_);
    view->show();
    shown_.insert(row, view);
  }
  band_->raise();
}

void PickerView::moveTo(int row) {
  // moving_ marks the scroll change as the code's own, so the valueChanged handler does not start
  // the rest timer.
  moving_ = true;
  verticalScrollBar()->setValue(row * rowHeight_);
  moving_ = false;
}

void PickerView::settle() {
  if (count_ == 0) return;
  const int value = verticalScrollBar()->value();
  // Rounds to the nearest row: with 36-pixel rows a value of 90 gives (90+18)/36 = 3, and 89 gives
  // 2.
  const int row = std::clamp((value + rowHeight_ / 2) / rowHeight_, 0, count_ - 1);
  selected_ = row;
  moveTo(row);
  // The delegate hears of every settle, even when the row did not change.
  if (delegate_) delegate_->didSelectRow(this, row);
}

void PickerView::turnBy(int rows) {
  if (count_ == 0) return;
  const int row = std::clamp(selected_ + rows, 0, count_ - 1);
  rest_->stop();
  // The timer stops even at either end, cancelling a pending settle; the delegate is told only
  // when the row really changes.
  if (row == selected_) return;
  selected_ = row;
  moveTo(row);
  if (delegate_) delegate_->didSelectRow(this, row);
}

void PickerView::wheelEvent(QWheelEvent* event) {
  // One row per notch (120 eighths of a degree); touchpads send smaller steps that add up.
  wheelDelta_ += event->angleDelta().y();
  // Two touchpad steps of 60 make one notch. A positive delta, with the wheel turned away from the
  // user, moves to the row above. Division truncates toward zero, so a leftover of either sign
  // keeps adding up.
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
      // A page is the number of whole rows in view.
      const int page = std::max(1, viewport()->height() / rowHeight_);
      turnBy(event->key() == Qt::Key_PageUp ? -page : page);
      break;
    }
    default:
      // Other keys go to the scroll area and are not accepted here.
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
    // The y >= pad test below is needed because division truncates toward zero: a press 10 pixels
    // above the first row would otherwise give row 0.
    const int row = (int(mouse->position().y()) - pad()) / rowHeight_;
    if (mouse->position().y() >= pad() && row >= 0 && row < count_) {
      // selectRow does not tell the delegate, so a click tells it here.
      selectRow(row, true);
      if (delegate_) delegate_->didSelectRow(this, row);
    }
    // Every release on the content is consumed, whether or not it lands on a row.
    return true;
  }
  return QScrollArea::eventFilter(watched, event);
}
