#pragma once

#include <QPushButton>
#include <QStringList>

#include "platform/PickerView.h"
#include "platform/ViewController.h"

// Chooses the value of the main filter for the home list; it opens at "همه" whatever is stored.
class VCSelectMainFilter : public ViewController, public PickerViewDataSource, public PickerViewDelegate {
  Q_OBJECT
 public:
  explicit VCSelectMainFilter(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  // Stores the value of the chosen row, untranslated, and goes back to the list.
  void clickSelect();

  int numberOfRows(PickerView* picker) override;
  QWidget* viewForRow(PickerView* picker, int row, QWidget* reusingView) override;
  void didSelectRow(PickerView* picker, int row) override;

  QStringList stateNames() const { return stateNames_; }
  void setStateNames(const QStringList& names) { stateNames_ = names; }

  PickerView* picker = nullptr;
  QPushButton* btnSelect = nullptr;

 private:
  QStringList stateNames_;
  int selectedRow_ = 0;
};
