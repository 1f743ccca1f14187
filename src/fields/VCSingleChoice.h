#pragma once

#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "platform/PickerView.h"
#include "platform/TextWheel.h"
#include "platform/ViewController.h"

class CVSelectValue;

// The wheel of one field's choices. The choose button hands the row on the wheel to the field view and goes back;
// going back otherwise leaves the field as it was. The wheel always starts at the first row.
class VCSingleChoice : public ViewController {
  Q_OBJECT
 public:
  explicit VCSingleChoice(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  void clickSelect();

  // The field view that opened the picker; set before the push.
  QPointer<CVSelectValue> parent;
  // The field's "field_values"; a null text (no values) gives no rows.
  QString str_values;
  QStringList arr_values;

  PickerView* picker = nullptr;
  TextWheel* wheel = nullptr;
  QPushButton* btnSelect = nullptr;
};
