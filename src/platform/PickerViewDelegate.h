#pragma once

class PickerView;
class QWidget;

// Row views of a PickerView and what it tells its screen.
class PickerViewDelegate {
 public:
  virtual ~PickerViewDelegate() = default;
  // The view of a row; reusingView is the row's previous view (or nullptr). The picker takes the view.
  virtual QWidget* viewForRow(PickerView* picker, int row, QWidget* reusingView) = 0;
  // The picker came to rest on a row after the user moved it.
  virtual void didSelectRow(PickerView* picker, int row) {
    (void)picker;
    (void)row;
  }
};
