/*
 * Wires the select button to a single-choice picker and stores the text the picker hands back
 * through afterSelect; validity rests on that stored text.
 */
#include "fields/CVSelectValue.h"

#include "fields/VCSingleChoice.h"
#include "ui_CVSelectValue.h"
#include "ui_CVSelectValueL.h"

CVSelectValue::CVSelectValue(ViewController* parentVC, QWidget* parent) : CVChoiceField(parentVC, kHeight, parent) {
  loadTwins<Ui::CVSelectValue, Ui::CVSelectValueL>([this](auto& ui) {
    lbl_value = ui.lbl_value;
    btn_select = ui.btn_select;
  });
  // The connect comes after loadTwins, because btn_select only exists once the layout of the
  // selected direction is built.
  connect(btn_select, &QPushButton::clicked, this, &CVSelectValue::clickSelect);
}

void CVSelectValue::setup(const FieldDef& field) {
  // The reset happens before CVField::setup, so a view that is set up again starts with no choice.
  str_selected_value = QStringLiteral("");
  CVField::setup(field);
}

bool CVSelectValue::isValid() const { return mayStayEmpty() || !str_selected_value.isEmpty(); }

void CVSelectValue::clickSelect() { openPicker<VCSingleChoice>(QStringLiteral("VCSingleChoice"), this); }

void CVSelectValue::afterSelect(const QString& text) {
  str_selected_value = text;
  lbl_value->setText(text);
}
