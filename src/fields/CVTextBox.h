#pragma once

#include <QLineEdit>

#include "fields/CVField.h"

// One line of text; the value is the text as typed, blanks included.
class CVTextBox : public CVField {
  Q_OBJECT
 public:
  explicit CVTextBox(QWidget* parent = nullptr);

  bool isValid() const override;
  QString text() const { return txt_value->text(); }

  QLineEdit* txt_value = nullptr;

  static constexpr int kHeight = 55;
};
