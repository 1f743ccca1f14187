#include "fields/CVSelectValue.h"

#include "fields/VCSingleChoice.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "ui_CVSelectValue.h"
#include "ui_CVSelectValueL.h"

CVSelectValue::CVSelectValue(ViewController* parentVC, QWidget* parent) : CVField(kHeight, parent), parentVC(parentVC) {
  loadTwins<Ui::CVSelectValue, Ui::CVSelectValueL>([this](auto& ui) {
    lbl_value = ui.lbl_value;
    btn_select = ui.btn_select;
  });
  connect(btn_select, &QPushButton::clicked, this, &CVSelectValue::clickSelect);
}

void CVSelectValue::setup(const FieldDef& field) {
  str_selected_value = QStringLiteral("");
  CVField::setup(field);
}

bool CVSelectValue::isValid() const { return mayStayEmpty() || !str_selected_value.isEmpty(); }

void CVSelectValue::clickSelect() {
  NavigationController* navigation = parentVC ? parentVC->navigationController() : nullptr;
  if (!navigation) return;
  auto* picker = qobject_cast<VCSingleChoice*>(
      Storyboard::main().instantiateViewControllerWithIdentifier(QStringLiteral("VCSingleChoice")));
  if (!picker) return;
  picker->str_values = json::text(data_field, "field_values");
  picker->parent = this;
  navigation->pushViewController(picker, true);
}

void CVSelectValue::afterSelect(const QString& text) {
  str_selected_value = text;
  lbl_value->setText(text);
}
