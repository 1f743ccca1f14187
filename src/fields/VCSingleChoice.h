#pragma once

#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "platform/PickerView.h"
#include "platform/ViewController.h"

class CVSelectValue;

// The wheel of one field's choices. The choose button hands the row on the wheel to the field view and goes back;
// going back otherwise leaves the field as it was. The wheel always starts at the first row.
class VCSingleChoice : public ViewController, public PickerViewDataSource, public PickerViewDelegate {
  Q_OBJECT
 public:
  explicit VCSingleChoice(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  void clickSelect();

  int numberOfRows(PickerView* picker) override;
  QWidget* viewForRow(PickerView* picker, int row, QWidget* reusingView) override;
  void didSelectRow(PickerView* picker, int row) override;

  // The field view that opened the picker; set before the push.
  QPointer<CVSelectValue> parent;
  // The field's "field_values"; a null text (no values) gives no rows.
  QString str_values;
  QStringList arr_values;
  int selected = 0;

  PickerView* picker = nullptr;
  QPushButton* btnSelect = nullptr;
};
