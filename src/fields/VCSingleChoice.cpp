#include "fields/VCSingleChoice.h"

#include <QLabel>

#include "core/PrefSetting.h"
#include "fields/CVSelectValue.h"
#include "fields/ChoiceValues.h"
#include "i18n/m_ml_Dic.h"
#include "platform/NavigationController.h"
#include "ui_VCSingleChoice.h"

VCSingleChoice::VCSingleChoice(QWidget* parent) : ViewController(parent) {}

void VCSingleChoice::loadView() {
  Ui::VCSingleChoice ui;
  ui.setupUi(this);
  picker = ui.picker;
  btnSelect = ui.btnSelect;
  connect(btnSelect, &QPushButton::clicked, this, &VCSingleChoice::clickSelect);
}

void VCSingleChoice::viewDidLoad() {
  arr_values = ChoiceValues::split(str_values);
  m_ml_Dic().vcTranslate(this);
  PrefSetting().setAllFonts(this, 14);
  selected = 0;
  picker->setDataSource(this);
  picker->setDelegate(this);
  picker->reloadAllComponents();
  picker->selectRow(0);
}

void VCSingleChoice::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  picker->setFocus();
}

int VCSingleChoice::numberOfRows(PickerView* picker) {
  (void)picker;
  return int(arr_values.size());
}

QWidget* VCSingleChoice::viewForRow(PickerView* picker, int row, QWidget* reusingView) {
  (void)picker;
  auto* label = qobject_cast<QLabel*>(reusingView);
  if (!label) {
    label = new QLabel();
    label->setFont(PrefSetting::getFont(14));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);  // the site's values, never markup
  }
  label->setText(arr_values.value(row));
  return label;
}

void VCSingleChoice::didSelectRow(PickerView* picker, int row) {
  (void)picker;
  selected = row;
}

void VCSingleChoice::clickSelect() {
  if (parent && selected >= 0 && selected < arr_values.size()) parent->afterSelect(arr_values.at(selected));
  if (NavigationController* navigation = navigationController()) navigation->popViewController(true);
}
