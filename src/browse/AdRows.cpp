/*
 * Keeps the ad rows in a vector and reloads the attached table after every change; the table reads
 * them back through numberOfRows and cellForRow, each cell filled by CellAds with the shared
 * options.
 */
#include "browse/AdRows.h"

#include "browse/CellAds.h"
#include "platform/TableView.h"

void AdRows::setTable(TableView* table) {
  table_ = table;
  if (!table_) return;
  table_->setRowHeight(CellAds::kRowHeight);
  table_->setDataSource(this);
}

void AdRows::replace(std::vector<Json> ads) {
  rows_ = std::move(ads);
  reload();
}

void AdRows::append(const std::vector<Json>& ads) {
  rows_.insert(rows_.end(), ads.begin(), ads.end());
  reload();
}

void AdRows::clear() {
  rows_.clear();
  // The table must not hand out rows of the list before.
  reload();
}

void AdRows::reload() {
  if (table_) table_->reloadData();
}

int AdRows::numberOfRows(TableView* tableView) {
  (void)tableView;
  return count();
}

TableViewCell* AdRows::cellForRow(TableView* tableView, int row) {
  // A row index outside the list gives no cell.
  if (!has(row)) return nullptr;
  CellAds* cell = CellAds::dequeue(tableView);
  cell->fill(at(row), row, options);
  return cell;
}
