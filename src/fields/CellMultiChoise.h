#pragma once

#include <QLabel>

#include "platform/TableViewCell.h"

class TableView;

// One choice of the multiple-choice list; a selected row shows a check mark.
class CellMultiChoise : public TableViewCell {
  Q_OBJECT
 public:
  explicit CellMultiChoise(QWidget* parent = nullptr);

  // A cell kept by the table, else a new one.
  static CellMultiChoise* dequeue(TableView* table);

  void setSelected(bool selected, bool animated) override;

  QLabel* lbl_value = nullptr;
  QLabel* lbl_check = nullptr;

  static constexpr int kRowHeight = 48;
};
