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

QWidget* TextWheel::viewForRow(PickerView* picker, int row, QWidget* reusingView) {
  (void)picker;
  auto* label = qobject_cast<QLabel*>(reusingView);
  if (!label) {
    label = new QLabel();
    label->setFont(font_);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);  // the site's values, never markup
  }
  label->setText(rows_.value(row));
  if (hook_) hook_(label);
  return label;
}

void TextWheel::didSelectRow(PickerView* picker, int row) {
  (void)picker;
  selected_ = row;
}
