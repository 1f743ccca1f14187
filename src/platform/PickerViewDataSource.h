#pragma once

class PickerView;

// Supplies the rows of a one-column PickerView.
class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual int numberOfRows(PickerView* picker) = 0;
};
