#pragma once

#include <QLabel>

#include "platform/TableViewCell.h"

class TableView;

// The row of one payment gateway: its name and a picture the layout gives. Its layout's name is also its reuse
// identifier.
class CellPaymentMethods : public TableViewCell {
  Q_OBJECT
 public:
  static const QString kReuseIdentifier;

  explicit CellPaymentMethods(QWidget* parent = nullptr);

  // A cell kept by the table, else a new one.
  static CellPaymentMethods* dequeue(TableView* table);

  // The chosen gateway stands out: it is the one the payment goes through.
  void setSelected(bool selected, bool animated) override;

  QLabel* lblTitle = nullptr;
  QLabel* imgPic = nullptr;

  static constexpr int kRowHeight = 56;
};
