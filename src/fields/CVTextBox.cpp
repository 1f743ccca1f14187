/*
 * A one-line text field: its editor comes from the layout of the current direction and gets a Done
 * key.
 */
#include "fields/CVTextBox.h"

#include "ui_CVTextBox.h"
#include "ui_CVTextBoxL.h"

CVTextBox::CVTextBox(QWidget* parent) : CVField(kHeight, parent) {
  loadTwins<Ui::CVTextBox, Ui::CVTextBoxL>([this](auto& ui) { txt_value = ui.txt_value; });
  setKeyboardDoneKey(txt_value);
}

// The text is not trimmed, so a box holding only spaces passes.
bool CVTextBox::isValid() const { return mayStayEmpty() || !txt_value->text().isEmpty(); }
