#pragma once

class TableView;
class TableViewCell;

// What a TableView tells its screen. All optional.
class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  virtual void didSelectRow(TableView* tableView, int row) {
    (void)tableView;
    (void)row;
  }
  virtual void didDeselectRow(TableView* tableView, int row) {
    (void)tableView;
    (void)row;
  }
  // A row is coming into view (paging hooks go here); never called for rows that are not shown.
  virtual void willDisplayRow(TableView* tableView, TableViewCell* cell, int row) {
    (void)tableView;
    (void)cell;
    (void)row;
  }
  // The height of a row; a negative answer means the table's rowHeight.
  virtual int heightForRow(TableView* tableView, int row) {
    (void)tableView;
    (void)row;
    return -1;
  }
};
