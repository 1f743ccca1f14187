/*
 * Acts as its own table data source and delegate: rows come from values_, cells are reused
 * CheckMarkCells showing those texts, and the table's select and deselect callbacks are re-emitted
 * as signals.
 */
#include "platform/MultiSelectionList.h"

#include <QKeyEvent>
#include <QLabel>

#include "platform/CheckMarkCell.h"

namespace {
const QString kCell = QStringLiteral("CheckMarkCell");
}  // namespace

MultiSelectionList::MultiSelectionList(QWidget* parent) : TableView(parent) {
  setObjectName(QStringLiteral("multiSelectionList"));
  setAllowsMultipleSelection(true);
  setDataSource(this);
  setDelegate(this);
}

void MultiSelectionList::setValues(const QStringList& values) {
  // Deselects before the rows change, so no selection is left pointing at a row of the old list.
  for (int row : selectedRows()) deselectRow(row);
  values_ = values;
  reloadData();
}

void MultiSelectionList::setRowFont(const QFont& font) {
  font_ = font;
  reloadData();
}

int MultiSelectionList::numberOfRows(TableView*) { return int(values_.size()); }

TableViewCell* MultiSelectionList::cellForRow(TableView*, int row) {
  // Reuses a cell of this identifier when the table has one, else makes one; either way text and
  // font are set again for this row.
  auto* cell = qobject_cast<CheckMarkCell*>(dequeueReusableCell(kCell));
  if (!cell) cell = new CheckMarkCell(kCell);
  cell->lbl_value->setText(values_.value(row));
  if (font_) cell->lbl_value->setFont(*font_);
  return cell;
}

void MultiSelectionList::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
    TableView::keyPressEvent(event);
    return;
  }
  // A held key toggles once.
  if (!event->isAutoRepeat() && currentRow() >= 0) tapRow(currentRow());
  event->accept();
}

void MultiSelectionList::didSelectRow(TableView*, int row) { emit rowSelected(row); }

void MultiSelectionList::didDeselectRow(TableView*, int row) { emit rowDeselected(row); }
