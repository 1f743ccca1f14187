/*
 * Serves a PickerView as its data source and delegate for a list of strings. The picker asks for
 * the row count and the row views, and reports the settled row back into selected_. setRows resets
 * the wheel to the first row and reloads the picker.
 */
#include "platform/TextWheel.h"

#include <QLabel>

#include "platform/PickerView.h"

TextWheel::TextWheel(PickerView* picker, const QFont& font) : QObject(picker), picker_(picker), font_(font) {
  picker->setDataSource(this);
  picker->setDelegate(this);
}

void TextWheel::setRows(const QStringList& rows) {
  rows_ = rows;
  selected_ = 0;
  picker_->reloadAllComponents();
  picker_->selectRow(0);
}

int TextWheel::numberOfRows(PickerView* picker) {
  (void)picker;
  return int(rows_.size());
}

QLabel* TextWheel::rowLabel(QWidget* reusingView, const QFont& font) {
  // A QLabel handed back by the picker is reused as it is, and only a new label gets the font.
  if (auto* label = qobject_cast<QLabel*>(reusingView)) return label;
  auto* label = new QLabel();
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(false);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* TextWheel::viewForRow(PickerView* picker, int row, QWidget* reusingView) {
  (void)picker;
  QLabel* label = rowLabel(reusingView, font_);
  // QList::value gives an empty string for a row out of range.
  label->setText(rows_.value(row));
  if (hook_) hook_(label);
  return label;
}

void TextWheel::didSelectRow(PickerView* picker, int row) {
  (void)picker;
  selected_ = row;
}
