#pragma once

#include <QPointer>
#include <QStringList>

#include "platform/MultiSelectionList.h"
#include "platform/ViewController.h"

class CVCheckBox;

// The list of one field's choices; several rows can be selected. Each row the user selects or deselects changes
// the field view's chosen values at once, so going back keeps every change. Rows whose text is chosen already
// show selected when the list opens.
class VCMultiChoise : public ViewController {
  Q_OBJECT
 public:
  explicit VCMultiChoise(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  // The field view that opened the list; set before the push. Its chosen values are the list's selection.
  QPointer<CVCheckBox> parent;
  // The field's "field_values"; a null text (no values) gives no rows.
  QString str_values;
  QStringList arr_values;

  MultiSelectionList* tableV = nullptr;

 private:
  void didSelectRow(int row);
  void didDeselectRow(int row);
};
