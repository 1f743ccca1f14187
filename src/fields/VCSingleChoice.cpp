/*
 * Shows a field's choice text as rows of a wheel and hands back the chosen one. str_values must be
 * set before the view loads, because viewDidLoad splits it into arr_values for the wheel.
 * clickSelect passes the value to the opening field view, then pops.
 */
#include "fields/VCSingleChoice.h"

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
  wheel = new TextWheel(picker, PrefSetting::getFont(14));
  connect(btnSelect, &QPushButton::clicked, this, &VCSingleChoice::clickSelect);
}

void VCSingleChoice::viewDidLoad() {
  arr_values = ChoiceValues::split(str_values);
  m_ml_Dic().vcTranslate(this);
  PrefSetting().setAllFonts(this, 14);
  wheel->setRows(arr_values);
}

void VCSingleChoice::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  picker->setFocus();
}

void VCSingleChoice::clickSelect() {
  const int row = wheel->selectedRow();
  // With no field view left or no row selected (-1), nothing is handed back, but the pop still
  // happens.
  if (parent && row >= 0) parent->afterSelect(arr_values.at(row));
  if (NavigationController* navigation = navigationController()) navigation->popViewController(true);
}
