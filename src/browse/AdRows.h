#pragma once

#include <vector>

#include "browse/CellAdsOptions.h"
#include "platform/Json.h"
#include "platform/TableViewDataSource.h"

class TableView;

// The rows of an ad list, shown in its table by the shared cell rule (CellAds::fill). Lists that replace their rows
// with each reply use it as it is; the paged list appends to it.
class AdRows : public TableViewDataSource {
 public:
  // Becomes the table's data source.
  void setTable(TableView* table);

  // What sets this list's rows apart (time wording, sold mark, status); the paging members belong to AdPager.
  CellAdsOptions options;

  void replace(std::vector<Json> ads);
  void append(const std::vector<Json>& ads);
  void clear();

  int count() const { return int(rows_.size()); }
  bool has(int row) const { return row >= 0 && row < count(); }
  const Json& at(int row) const { return rows_[size_t(row)]; }

  int numberOfRows(TableView* tableView) override;
  TableViewCell* cellForRow(TableView* tableView, int row) override;

 private:
  void reload();

  TableView* table_ = nullptr;
  std::vector<Json> rows_;
};
