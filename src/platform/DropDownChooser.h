#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "platform/PickerViewDataSource.h"
#include "platform/PickerViewDelegate.h"

class PickerView;
class QPushButton;
class QWidget;

// A choice among texts, bound to a text field: a tap on the field opens a wheel of the texts at the foot of
// the window, under a bar with a cancel and a done button. Done writes the wheel's text into the field and
// sends valueChanged; cancel, or a tap beside the wheel, leaves the field as it was. The chosen entry is known
// by its index: the position of the field's text among the texts.
class DropDownChooser : public QObject, private PickerViewDataSource, private PickerViewDelegate {
  Q_OBJECT
 public:
  // Lives as long as the field.
  DropDownChooser(QLineEdit* field, const QStringList& items);
  ~DropDownChooser() override;

  QLineEdit* textField() const { return field_; }
  QStringList items() const { return items_; }
  void setItems(const QStringList& items);
  // The field's placeholder, and the one it shows while the wheel is open.
  void setPlaceholder(const QString& text);
  void setPlaceholderWhileSelecting(const QString& text);
  void setDoneTitle(const QString& title);
  void setCancelTitle(const QString& title);

  // The entry chosen last while the field shows its text, else the first entry equal to the field's text; -1
  // when none is.
  int selectedIndex() const;
  // Chooses as code does; valueChanged is not sent.
  void setSelectedIndex(int index);

  // The wheel and its bar, while open.
  bool isOpen() const { return panel_ != nullptr; }
  void open();
  PickerView* picker() const { return picker_; }
  QPushButton* doneButton() const { return doneButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }

 signals:
  void valueChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int numberOfRows(PickerView* picker) override;
  QWidget* viewForRow(PickerView* picker, int row, QWidget* reusingView) override;
  void close();
  void choose();

  QPointer<QLineEdit> field_;
  QStringList items_;
  QString placeholder_;
  QString selectingPlaceholder_;
  QString doneTitle_;
  QString cancelTitle_;
  QPointer<QWidget> panel_;
  PickerView* picker_ = nullptr;
  QPushButton* doneButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  int chosen_ = -1;
};
