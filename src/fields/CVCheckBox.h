#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "fields/CVChoiceField.h"

// Any number of the field's choices, picked in the list of VCMultiChoise pushed over the host screen; every pick
// there reaches this view at once. The name shows the count of chosen values.
class CVCheckBox : public CVChoiceField {
  Q_OBJECT
 public:
  // parentVC: the host screen the picker is pushed over.
  explicit CVCheckBox(ViewController* parentVC = nullptr, QWidget* parent = nullptr);

  // Drops every earlier choice.
  void setup(const FieldDef& field) override;
  bool isValid() const override;

  // "label (count)" with at least one choice, else the label alone. The label keeps the language the form showed it
  // in: a host that translated the name label has its translation counted.
  void setLabelTitle();
  // Pushes the picker of the field's choices.
  void clickCheckBox();
  void add2Selected(const QString& text);
  // Removes every entry equal to the text.
  void removefromSelected(const QString& text);

  // The chosen values in the order they were chosen.
  QStringList arr_selected;

  QLabel* lblBorder = nullptr;
  QPushButton* btn_checkbox = nullptr;

  static constexpr int kHeight = 55;

 protected:
  void showName() override;

 private:
  QString label_;  // the field's label as the name label shows it
  QString shown_;  // the name label's text as this view set it last
};
