#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// One row of the language chooser: the language's icon and its own title.
class m_ml_CellSelectLang : public TableViewCell {
  Q_OBJECT
 public:
  static const QString kReuseIdentifier;  // "m-ml-CellSelectLang"

  explicit m_ml_CellSelectLang(QWidget* parent = nullptr);

  QLabel* lbl = nullptr;
  QLabel* img = nullptr;
};
