#include "fields/VCMultiChoise.h"

#include <QSet>

#include "core/PrefSetting.h"
#include "fields/CVCheckBox.h"
#include "fields/ChoiceValues.h"
#include "i18n/m_ml_Dic.h"
#include "ui_VCMultiChoise.h"

VCMultiChoise::VCMultiChoise(QWidget* parent) : ViewController(parent) {}

void VCMultiChoise::loadView() {
  Ui::VCMultiChoise ui;
  ui.setupUi(this);
  tableV = ui.tableV;
  connect(tableV, &MultiSelectionList::rowSelected, this, &VCMultiChoise::didSelectRow);
  connect(tableV, &MultiSelectionList::rowDeselected, this, &VCMultiChoise::didDeselectRow);
}

void VCMultiChoise::viewDidLoad() {
  arr_values = ChoiceValues::split(str_values);
  tableV->setRowFont(PrefSetting::getFont(15));
  tableV->setValues(arr_values);
  // Showing what is chosen already is no new choice: the field view is not told.
  const QSet<QString> chosen =
      parent ? QSet<QString>(parent->arr_selected.cbegin(), parent->arr_selected.cend()) : QSet<QString>();
  for (int i = 0; i < arr_values.size(); ++i)
    if (chosen.contains(arr_values.at(i))) tableV->selectRow(i);
  m_ml_Dic().vcTranslate(this);
}

void VCMultiChoise::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  tableV->setFocus();
}

void VCMultiChoise::didSelectRow(int row) {
  if (parent) parent->add2Selected(arr_values.value(row));
}

void VCMultiChoise::didDeselectRow(int row) {
  const QString text = arr_values.value(row);
  if (parent) parent->removefromSelected(text);
  // Every entry of the text is gone, so no row of it stays marked.
  for (int i = 0; i < arr_values.size(); ++i)
    if (arr_values.at(i) == text) tableV->deselectRow(i);
}
