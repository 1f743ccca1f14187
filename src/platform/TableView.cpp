/*
 * Lays out a scrolling list of rows of varying height and makes row widgets only for the rows
 * inside the viewport. reloadData asks the data source for the row count and the delegate for each
 * height, and builds offsets_ from them as running sums. layoutRows maps the scroll value onto
 * offsets_ to find the rows in view. Cells that leave the view go into pools kept by reuse
 * identifier, and dequeueReusableCell hands them out again. Selection is kept as row numbers in
 * selected_, so it outlives recycled cells, and current_ drives the focus ring. The inLayout_ and
 * reloadAgain_ flags let a callback ask for a reload in the middle of a layout pass without
 * re-entering it.
 */
#include "platform/TableView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/FocusMark.h"

TableView::TableView(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  verticalScrollBar()->setSingleStep(20);
  // The ring's area is always computed in viewport coordinates by placeFocusMark.
  mark_ = new FocusMark(this, viewport());
  // An empty list takes the keys too: a list whose rows failed to come asks again on a scrolling key.
  setFocusPolicy(Qt::StrongFocus);
}

void TableView::setRowHeight(int height) {
  // A height below 1 becomes 1. The reload rebuilds offsets_, where this height is used for every
  // row whose delegate answers with a negative height.
  rowHeight_ = std::max(1, height);
  reloadData();
}

void TableView::reloadData() {
  if (inLayout_) {
    // Asked from a row callback: finish this pass first.
    reloadAgain_ = true;
    return;
  }
  // Every shown cell goes back to its pool first, so the data source fills all the rows in view
  // afresh for the new data.
  for (int row : visible_.keys()) recycle(row);
  // A negative count from the data source counts as 0, and with no data source the list is empty.
  const int rows = dataSource_ ? std::max(0, dataSource_->numberOfRows(this)) : 0;
  // offsets_ holds rows + 1 entries, the top of each row and then the total height. For example,
  // heights 44 and 60 give {0, 44, 104}.
  offsets_.resize(rows + 1);
  offsets_[0] = 0;
  for (int row = 0; row < rows; ++row) {
    int h = delegate_ ? delegate_->heightForRow(this, row) : -1;
    if (h < 0) h = rowHeight_;
    offsets_[row + 1] = offsets_[row] + h;
  }
  // Selected rows past the new end are dropped, erasing through the iterator because the set
  // changes while it is walked.
  for (auto it = selected_.begin(); it != selected_.end();) it = *it >= rows ? selected_.erase(it) : std::next(it);
  // A current row past the end moves back to the last row (5 becomes 2 with 3 rows). With no rows
  // it becomes -1, and -1 stays -1.
  current_ = std::min(current_, rows - 1);
  // Setting the range first clamps the scroll value to the new content height, and layoutRows then
  // reads that value.
  updateScrollRange();
  layoutRows();
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier) {
  auto it = reusable_.find(identifier);
  // There is no pool for this identifier, or its pool is empty, so the caller must make a new
  // cell.
  if (it == reusable_.end() || it->isEmpty()) return nullptr;
  // The cell is still hidden and still a child of the viewport. layoutRows takes it out of every
  // pool again once it is given to a row.
  TableViewCell* cell = it->takeLast();
  cell->prepareForReuse();
  return cell;
}

TableViewCell* TableView::cellForRow(int row) const { return visible_.value(row, nullptr); }

void TableView::scrollToRow(int row, ScrollPosition position) {
  if (row < 0 || row >= numberOfRows()) return;
  const int top = offsets_[row];
  const int height = offsets_[row + 1] - top;
  const int view = viewport()->height();
  QScrollBar* bar = verticalScrollBar();
  int value = bar->value();
  switch (position) {
    case ScrollPosition::Top:
      value = top;
      break;
    case ScrollPosition::Middle:
      // Example: a row at 440, 44 high, in a 300-pixel view gives 440 - 128 = 312, which leaves
      // 128 pixels above and below it.
      value = top - (view - height) / 2;
      break;
    case ScrollPosition::Bottom:
      value = top + height - view;
      break;
    case ScrollPosition::None:
      // Moves only as far as needed: up to the row's top when the row starts above the view, down
      // so its bottom shows when it ends below the view, and otherwise not at all.
      if (top < value)
        value = top;
      else if (top + height > value + view)
        value = top + height - view;
      break;
  }
  // The value is clamped to the scroll range so that rows near either end do not scroll past the
  // content. Layout runs even when the value is unchanged.
  bar->setValue(std::clamp(value, 0, bar->maximum()));
  layoutRows();
}

void TableView::selectRow(int row, bool scroll) {
  if (row < 0 || row >= numberOfRows()) return;
  // With single selection, every other selected row is cleared, on its cell too when it is in
  // view. Cells out of view take their state from selected_ when they next appear.
  if (!multiple_) {
    for (int other : selected_)
      if (TableViewCell* cell = cellForRow(other)) cell->setSelected(false, false);
    selected_.clear();
  }
  selected_.insert(row);
  if (TableViewCell* cell = cellForRow(row)) cell->setSelected(true, false);
  // With scroll, the row is brought just into view.
  if (scroll) scrollToRow(row, ScrollPosition::None);
}

void TableView::deselectRow(int row) {
  selected_.remove(row);
  if (TableViewCell* cell = cellForRow(row)) cell->setSelected(false, false);
}

QList<int> TableView::selectedRows() const {
  QList<int> rows = selected_.values();
  // The set has no order, so the rows are sorted ascending.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TableView::tapRow(int row) {
  if (row < 0 || row >= numberOfRows()) return;
  // With multiple selection, a second tap on a selected row deselects it. With single selection,
  // tapping the selected row selects it again and tells the delegate again.
  if (multiple_ && selected_.contains(row)) {
    deselectRow(row);
    if (delegate_) delegate_->didDeselectRow(this, row);
    return;
  }
  selectRow(row);
  if (delegate_) delegate_->didSelectRow(this, row);
}

void TableView::setCurrentRow(int row) {
  const int rows = numberOfRows();
  // Example with 10 rows: 12 becomes 9 and -3 becomes 0. With no rows the result is -1.
  current_ = rows > 0 ? std::clamp(row, 0, rows - 1) : -1;
  if (current_ >= 0) scrollToRow(current_, ScrollPosition::None);
  placeFocusMark();
}

int TableView::rowsInViewFrom(int row) const {
  // Counts the rows, from the given one, whose bottom lies within one viewport height of its top.
  // Example: with 44-pixel rows in a 200-pixel view, the bottoms 44, 88, 132 and 176 fit and 220
  // does not, so the count is 4.
  const int bottom = offsets_[row] + viewport()->height();
  int n = 0;
  while (row + n < numberOfRows() && offsets_[row + n + 1] <= bottom) ++n;
  // A row taller than the view still counts as 1, so paging always moves.
  return std::max(1, n);
}

void TableView::placeFocusMark() {
  QRect area;
  if (numberOfRows() == 0) {
    // Without a row to mark, the ring goes round the whole list.
    area = viewport()->rect();
  } else if (current_ >= 0 && current_ < numberOfRows()) {
    const int top = offsets_[current_] - verticalScrollBar()->value();
    area = QRect(0, top, viewport()->width(), offsets_[current_ + 1] - offsets_[current_]) & viewport()->rect();
  }
  mark_->setArea(area);
}

int TableView::rowAt(int y) const {
  // Example: with 44-pixel rows scrolled by 100, y 20 becomes 120. upper_bound finds 132 at index
  // 3, which gives row 2.
  const int content = y + verticalScrollBar()->value();
  // A point above the content, or in the empty space under a short list, is on no row.
  if (content < 0 || content >= offsets_.last()) return -1;
  const auto it = std::upper_bound(offsets_.begin(), offsets_.end(), content);
  return int(it - offsets_.begin()) - 1;
}

void TableView::updateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  const int view = viewport()->height();
  bar->setPageStep(view);
  // The maximum is the content height less the view height, and never below 0, so a list shorter
  // than its view does not scroll.
  bar->setRange(0, std::max(0, offsets_.last() - view));
}

void TableView::recycle(int row) {
  TableViewCell* cell = visible_.take(row);
  if (!cell) return;
  cell->hide();
  // The cell is hidden and pooled under its reuse identifier, and it stays a child of the
  // viewport.
  reusable_[cell->reuseIdentifier()].append(cell);
}

void TableView::layoutRows() {
  // A call made from a data source or delegate callback returns at once, because the pass already
  // running covers it.
  if (inLayout_) return;
  inLayout_ = true;
  const int rows = numberOfRows();
  int first = 0;
  int last = -1;
  // Only a table on screen shows rows; one not yet shown shows them when it is.
  if (isVisible() && dataSource_ && rows > 0 && viewport()->height() > 0) {
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    // first is the row holding the scroll value, found by the same search rowAt uses. The clamp
    // keeps first in range.
    first = int(std::upper_bound(offsets_.begin(), offsets_.end(), top) - offsets_.begin()) - 1;
    first = std::clamp(first, 0, rows - 1);
    last = first;
    while (last + 1 < rows && offsets_[last + 1] < bottom) ++last;
  }
  // When the table is hidden or has no rows, first is 0 and last is -1, so every cell is recycled.
  // Cells are recycled before new ones are asked for, so the data source can dequeue them for the
  // rows coming in.
  for (int row : visible_.keys())
    if (row < first || row > last) recycle(row);

  const int top = verticalScrollBar()->value();
  const int width = viewport()->width();
  for (int row = first; row <= last; ++row) {
    TableViewCell* cell = visible_.value(row, nullptr);
    const bool coming = !cell;
    if (coming) {
      cell = dataSource_->cellForRow(this, row);
      // A null cell leaves the row blank for this pass, and the data source is asked again on the
      // next layout.
      if (!cell) continue;
      // A cell handed out of the pool must not stay there.
      for (auto& pool : reusable_) pool.removeAll(cell);
      if (cell->parentWidget() != viewport()) cell->setParent(viewport());
      visible_.insert(row, cell);
      // The state comes from selected_ and not from the cell, which may have served another row.
      cell->setSelected(selected_.contains(row), false);
    }
    // Every shown cell is placed again on each pass because scrolling moves them all: its content
    // offset less the scroll value, at the full viewport width.
    cell->setGeometry(0, offsets_[row] - top, width, offsets_[row + 1] - offsets_[row]);
    if (coming) {
      // A cell is shown and announced only when it arrives in view, so willDisplayRow fires once
      // each time the row appears and not on every scroll step.
      cell->show();
      if (delegate_) delegate_->willDisplayRow(this, cell, row);
    }
  }
  // The flag is cleared before the deferred reload, so that the reload's own layout pass can run.
  inLayout_ = false;
  placeFocusMark();
  if (reloadAgain_) {
    reloadAgain_ = false;
    reloadData();
  }
}

// The deltas are ignored, and the positions are recomputed from the scroll bar's value.
void TableView::scrollContentsBy(int dx, int dy) {
  (void)dx;
  (void)dy;
  layoutRows();
}

// A new viewport height changes both the scroll maximum and which rows are in view.
void TableView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRange();
  layoutRows();
}

// layoutRows shows nothing while the table is hidden, so rows first appear here.
void TableView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  updateScrollRange();
  layoutRows();
}

void TableView::mousePressEvent(QMouseEvent* event) {
  // Only a left press records a row. Any other button, or a press below the last row, leaves -1,
  // which no release matches.
  pressedRow_ = event->button() == Qt::LeftButton ? rowAt(int(event->position().y())) : -1;
  // The keys go on from the row the pointer chose.
  if (pressedRow_ >= 0) {
    current_ = pressedRow_;
    placeFocusMark();
  }
  event->accept();
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
  const int row = rowAt(int(event->position().y()));
  // A tap needs the release over the same row as the press, so dragging onto another row cancels
  // it.
  if (event->button() == Qt::LeftButton && row >= 0 && row == pressedRow_) tapRow(row);
  pressedRow_ = -1;
  event->accept();
}

void TableView::keyPressEvent(QKeyEvent* event) {
  const int rows = numberOfRows();
  if (rows == 0) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  // Before the first move the keys start from the first row in view.
  const int from = current_ >= 0 ? current_ : (visible_.isEmpty() ? 0 : visible_.firstKey());
  // When there is no current row yet, Up and Down only mark the starting row, while the page keys
  // move from it at once.
  const bool fresh = current_ < 0;
  switch (event->key()) {
    case Qt::Key_Up:
      setCurrentRow(fresh ? from : from - 1);
      break;
    case Qt::Key_Down:
      setCurrentRow(fresh ? from : from + 1);
      break;
    case Qt::Key_PageUp:
      // Paging moves by the whole rows that fit from the current row, and setCurrentRow clamps at
      // either end. Example: from row 3 with 4 rows fitting, PageDown goes to row 7.
      setCurrentRow(from - rowsInViewFrom(from));
      break;
    case Qt::Key_PageDown:
      setCurrentRow(from + rowsInViewFrom(from));
      break;
    case Qt::Key_Home:
      setCurrentRow(0);
      break;
    case Qt::Key_End:
      setCurrentRow(rows - 1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key opens the row once.
      if (!event->isAutoRepeat() && current_ >= 0) tapRow(current_);
      break;
    default:
      // Other keys go to the base class, and the event is left unaccepted here.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TableView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // Reached by the keys, the list marks a row at once; focus given otherwise waits for the first key that moves.
  if (FocusMark::byKeys(event->reason()) && current_ < 0 && numberOfRows() > 0) {
    // The selected row when it is in view, else the first row in view.
    const QList<int> chosen = selectedRows();
    if (!chosen.isEmpty() && visible_.contains(chosen.first()))
      current_ = chosen.first();
    else
      current_ = visible_.isEmpty() ? 0 : visible_.firstKey();
  }
  placeFocusMark();
}
