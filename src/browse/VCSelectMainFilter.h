#pragma once

#include <QPushButton>
#include <QStringList>

#include "platform/PickerView.h"
#include "platform/TextWheel.h"
#include "platform/ViewController.h"

// Chooses the value of the main filter for the home list; it opens at "همه" whatever is stored.
class VCSelectMainFilter : public ViewController {
  Q_OBJECT
 public:
  explicit VCSelectMainFilter(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  // Stores the value of the chosen row, untranslated, and goes back to the list.
  void clickSelect();

  QStringList stateNames() const { return stateNames_; }
  void setStateNames(const QStringList& names) { stateNames_ = names; }

  PickerView* picker = nullptr;
  QPushButton* btnSelect = nullptr;
  TextWheel* wheel = nullptr;

 private:
  QStringList stateNames_;
};
