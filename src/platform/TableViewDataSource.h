#pragma once

class TableView;
class TableViewCell;

// Supplies the rows of a TableView (one section).
class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfRows(TableView* tableView) = 0;
  // The filled cell of a row: dequeued from the table, or new (the table takes it).
  virtual TableViewCell* cellForRow(TableView* tableView, int row) = 0;
};
