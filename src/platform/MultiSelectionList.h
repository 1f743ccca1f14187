#pragma once

#include <QFont>
#include <QStringList>
#include <optional>

#include "platform/TableView.h"

class CheckMarkCell;

// A list of texts in which any number of rows can be chosen: a tap selects a row (a check mark shows) and a
// second tap deselects it; Space does the same to the current row. Each change the user makes is reported at once.
class MultiSelectionList : public TableView, private TableViewDataSource, private TableViewDelegate {
  Q_OBJECT
 public:
  explicit MultiSelectionList(QWidget* parent = nullptr);
  using TableView::cellForRow;
  using TableView::numberOfRows;

  QStringList values() const { return values_; }
  // New rows, none selected.
  void setValues(const QStringList& values);
  void setRowFont(const QFont& font);

 signals:
  void rowSelected(int row);
  void rowDeselected(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int numberOfRows(TableView* tableView) override;
  TableViewCell* cellForRow(TableView* tableView, int row) override;
  void didSelectRow(TableView* tableView, int row) override;
  void didDeselectRow(TableView* tableView, int row) override;

  QStringList values_;
  std::optional<QFont> font_;
};
