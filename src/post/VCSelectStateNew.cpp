/*
 * Fills a picker wheel with the province names from the local database and, on the select tap,
 * hands the chosen name to the form and goes back. loadView builds the widgets from the UI file,
 * puts a TextWheel on the picker and makes this screen the picker's delegate. viewDidLoad reads
 * the names, and each delegate call is passed on to the wheel.
 */
#include "post/VCSelectStateNew.h"

#include "core/DBHelper.h"
#include "core/PickerScreenStyle.h"
#include "core/PrefSetting.h"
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
  wheel = new TextWheel(picker, PrefSetting::getFont(14));
  picker->setDelegate(this);
  connect(btnSelect, &QPushButton::clicked, this, &VCSelectStateNew::clickSelect);
}

void VCSelectStateNew::viewDidLoad() {
  // Read once here, and clickSelect indexes this same list, so wheel rows and names stay aligned.
  stateNames_ = DBHelper().getAllState();
  PickerScreenStyle::colourSelectButton(btnSelect);
  // Without a province after the heading there is nothing to choose.
  btnSelect->setEnabled(stateNames_.size() >= 2);
  // Entry 0 is left out, so wheel row r is stateNames_ entry r + 1; with [heading, A, B], row 1 is
  // B.
  wheel->setRows(stateNames_.mid(1));
}

void VCSelectStateNew::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  picker->setFocus();
}

void VCSelectStateNew::clickSelect() {
  // A row below 0 gives chosen below 1, and the tap then does nothing.
  const int chosen = wheel->selectedRow() + 1;
  if (chosen < 1 || chosen >= stateNames_.size()) return;
  if (form_) form_->setStr_state(stateNames_.at(chosen));
  // A screen shown outside a navigation stack just stays.
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
}

QWidget* VCSelectStateNew::viewForRow(PickerView* picker, int row, QWidget* reusingView) {
  return wheel->viewForRow(picker, row, reusingView);
}

void VCSelectStateNew::didSelectRow(PickerView* picker, int row) {
  qCInfo(lcPost, "%d", row);
  wheel->didSelectRow(picker, row);
}
