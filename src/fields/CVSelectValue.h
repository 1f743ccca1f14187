#pragma once

#include <QLabel>
#include <QPushButton>

#include "fields/CVChoiceField.h"

// One of the field's choices, picked on the wheel of VCSingleChoice pushed over the host screen.
class CVSelectValue : public CVChoiceField {
  Q_OBJECT
 public:
  // parentVC: the host screen the picker is pushed over.
  explicit CVSelectValue(ViewController* parentVC = nullptr, QWidget* parent = nullptr);

  // Forgets any earlier choice; the value label keeps its text until the next choice.
  void setup(const FieldDef& field) override;
  bool isValid() const override;

  // Pushes the picker of the field's choices.
  void clickSelect();
  // The picker's choice.
  void afterSelect(const QString& text);

  // The chosen value; "" until a choice is made.
  QString str_selected_value = QStringLiteral("");

  QLabel* lbl_value = nullptr;
  QPushButton* btn_select = nullptr;

  static constexpr int kHeight = 55;
};
