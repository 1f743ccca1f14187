#pragma once

#include <QLabel>

#include "platform/TableViewCell.h"

class TableView;

// The row of one category, with its icon and its name; the category browser and the category chooser both list
// categories with it. Its layout's name, "CellCat", is also its reuse identifier.
class CellCat : public TableViewCell {
  Q_OBJECT
 public:
  static const QString kReuseIdentifier;

  explicit CellCat(QWidget* parent = nullptr);

  // A cell kept by the table, else a new one.
  static CellCat* dequeue(TableView* table);

  void prepareForReuse() override;

  QLabel* lbl_title = nullptr;
  QLabel* img = nullptr;

  static constexpr int kRowHeight = 56;
};
