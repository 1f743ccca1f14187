#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "fields/CVField.h"

class ViewController;

// One of the field's choices, picked on the wheel of VCSingleChoice pushed over the host screen.
class CVSelectValue : public CVField {
  Q_OBJECT
 public:
  // parentVC: the host screen whose navigation stack the picker is pushed on; a view without one opens nothing.
  explicit CVSelectValue(ViewController* parentVC = nullptr, QWidget* parent = nullptr);

  // Forgets any earlier choice; the value label keeps its text until the next choice.
  void setup(const FieldDef& field) override;
  bool isValid() const override;

  // Pushes the picker of the field's choices.
  void clickSelect();
  // The picker's choice.
  void afterSelect(const QString& text);

  QPointer<ViewController> parentVC;
  // The chosen value; "" until a choice is made.
  QString str_selected_value = QStringLiteral("");

  QLabel* lbl_value = nullptr;
  QPushButton* btn_select = nullptr;

  static constexpr int kHeight = 55;
};
