#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A list row with a text and a check mark at its end that shows while the row is selected.
class CheckMarkCell : public TableViewCell {
  Q_OBJECT
 public:
  explicit CheckMarkCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

  QLabel* lbl_value;
  QLabel* checkMark() const { return mark_; }

  void setSelected(bool selected, bool animated) override;

 private:
  QLabel* mark_;
};
