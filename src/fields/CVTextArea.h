#pragma once

#include <QPlainTextEdit>

#include "fields/CVField.h"

// Several lines of text; the value is the text as typed, blanks and line breaks included.
class CVTextArea : public CVField {
  Q_OBJECT
 public:
  explicit CVTextArea(QWidget* parent = nullptr);

  bool isValid() const override;
  QString text() const { return txt_value->toPlainText(); }

  QPlainTextEdit* txt_value = nullptr;

  static constexpr int kHeight = 200;
};
