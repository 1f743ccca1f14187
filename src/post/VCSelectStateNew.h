#pragma once

#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "platform/PickerView.h"
#include "platform/PickerViewDelegate.h"
#include "platform/TextWheel.h"
#include "platform/ViewController.h"

class VCNew_EditAD;

// Picks the province of an ad for the fixed-field form. The first entry of the provinces database is a heading
// and is never offered: row r shows entry r + 1.
class VCSelectStateNew : public ViewController, public PickerViewDelegate {
  Q_OBJECT
 public:
  explicit VCSelectStateNew(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  // The form that receives the choice; held by a guarded reference, so a form that went away gets nothing.
  void setForm(VCNew_EditAD* form) { form_ = form; }

  // Hands the chosen province to the form and goes back to it.
  void clickSelect();

  // The wheel's rows, with each row the user settles on logged.
  QWidget* viewForRow(PickerView* picker, int row, QWidget* reusingView) override;
  void didSelectRow(PickerView* picker, int row) override;

  QStringList stateNames() const { return stateNames_; }

  PickerView* picker = nullptr;
  TextWheel* wheel = nullptr;
  QPushButton* btnSelect = nullptr;

 private:
  QStringList stateNames_;
  QPointer<VCNew_EditAD> form_;
};
