#include "fields/VCMultiChoise.h"

#include "fields/CVCheckBox.h"
#include "fields/CellMultiChoise.h"
#include "fields/ChoiceValues.h"
#include "i18n/m_ml_Dic.h"
#include "ui_VCMultiChoise.h"

VCMultiChoise::VCMultiChoise(QWidget* parent) : ViewController(parent) {}

void VCMultiChoise::loadView() {
  Ui::VCMultiChoise ui;
  ui.setupUi(this);
  tableV = ui.tableV;
}

void VCMultiChoise::viewDidLoad() {
  arr_values = ChoiceValues::split(str_values);
  tableV->setAllowsMultipleSelection(true);
  tableV->setRowHeight(CellMultiChoise::kRowHeight);
  tableV->setDataSource(this);
  tableV->setDelegate(this);
  tableV->reloadData();
  // Showing what is chosen already is no new choice: the field view is not told.
  const QStringList chosen = parent ? parent->arr_selected : QStringList();
  for (int i = 0; i < arr_values.size(); ++i)
    if (chosen.contains(arr_values.at(i))) tableV->selectRow(i);
  m_ml_Dic().vcTranslate(this);
}

void VCMultiChoise::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  tableV->setFocus();
}

int VCMultiChoise::numberOfRows(TableView* tableView) {
  (void)tableView;
  return int(arr_values.size());
}

TableViewCell* VCMultiChoise::cellForRow(TableView* tableView, int row) {
  CellMultiChoise* cell = CellMultiChoise::dequeue(tableView);
  cell->lbl_value->setText(arr_values.value(row));
  return cell;
}

void VCMultiChoise::didSelectRow(TableView* tableView, int row) {
  (void)tableView;
  if (parent) parent->add2Selected(arr_values.value(row));
}

void VCMultiChoise::didDeselectRow(TableView* tableView, int row) {
  const QString text = arr_values.value(row);
  if (parent) parent->removefromSelected(text);
  // Every entry of the text is gone, so no row of it stays marked.
  for (int i = 0; i < arr_values.size(); ++i)
    if (arr_values.at(i) == text) tableView->deselectRow(i);
}
