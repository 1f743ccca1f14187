#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <functional>

#include "platform/PickerViewDataSource.h"
#include "platform/PickerViewDelegate.h"

class PickerView;
class QLabel;

// A wheel of plain texts over a PickerView: one centred label a row, and the row the user settled on. It
// lives as long as its picker.
class TextWheel : public QObject, public PickerViewDataSource, public PickerViewDelegate {
  Q_OBJECT
 public:
  // Serves the picker as its data source and delegate.
  TextWheel(PickerView* picker, const QFont& font);

  // Called on every row label after its text is set (a translation, say).
  void setLabelHook(std::function<void(QLabel*)> hook) { hook_ = std::move(hook); }
  // Shows the rows with the wheel at the first.
  void setRows(const QStringList& rows);
  const QStringList& rows() const { return rows_; }
  // The row the user settled on; 0 after setRows, -1 with no rows.
  int selectedRow() const { return rows_.isEmpty() ? -1 : selected_; }

  // The label of a wheel row: the reused one when the picker hands it over, else a new one in the font, centred, on
  // one line, plain text (the values come from the site or the databases, never markup).
  static QLabel* rowLabel(QWidget* reusingView, const QFont& font);

  int numberOfRows(PickerView* picker) override;
  QWidget* viewForRow(PickerView* picker, int row, QWidget* reusingView) override;
  void didSelectRow(PickerView* picker, int row) override;

 private:
  PickerView* picker_;
  QFont font_;
  QStringList rows_;
  std::function<void(QLabel*)> hook_;
  int selected_ = 0;
};
