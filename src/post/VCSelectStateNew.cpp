#include "post/VCSelectStateNew.h"

#include <QLabel>
#include <algorithm>

#include "core/DBHelper.h"
#include "core/PickerScreenStyle.h"
#include "platform/NavigationController.h"
#include "post/PostLog.h"
#include "post/VCNew_EditAD.h"
#include "ui_VCSelectStateNew.h"

VCSelectStateNew::VCSelectStateNew(QWidget* parent) : ViewController(parent) {}

void VCSelectStateNew::loadView() {
  Ui::VCSelectStateNew ui;
  ui.setupUi(this);
  picker = ui.picker;
  btnSelect = ui.btnSelect;
  connect(btnSelect, &QPushButton::clicked, this, &VCSelectStateNew::clickSelect);
}

void VCSelectStateNew::viewDidLoad() {
  stateNames_ = DBHelper().getAllState();
  chosen_ = 1;
  PickerScreenStyle::colourSelectButton(btnSelect);
  // Without a province after the heading there is nothing to choose.
  btnSelect->setEnabled(stateNames_.size() >= 2);
  picker->setDataSource(this);
  picker->setDelegate(this);
  picker->reloadAllComponents();
  picker->selectRow(0);
}

void VCSelectStateNew::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  picker->setFocus();
}

int VCSelectStateNew::numberOfRows(PickerView* picker) {
  (void)picker;
  return std::max(0, int(stateNames_.size()) - 1);
}

QWidget* VCSelectStateNew::viewForRow(PickerView* picker, int row, QWidget* reusingView) {
  (void)picker;
  QLabel* label = PickerScreenStyle::rowLabel(reusingView);
  label->setText(stateNames_.value(row + 1));
  return label;
}

void VCSelectStateNew::didSelectRow(PickerView* picker, int row) {
  (void)picker;
  qCDebug(lcPost) << row;
  chosen_ = row + 1;
}

void VCSelectStateNew::clickSelect() {
  if (chosen_ < 1 || chosen_ >= stateNames_.size()) return;
  if (form_) form_->setStr_state(stateNames_.at(chosen_));
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
}
