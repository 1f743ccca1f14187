/*
 * A multi-line text field: its editor comes from the layout of the current direction and gets a
 * Done key.
 */
#include "fields/CVTextArea.h"

#include "ui_CVTextArea.h"
#include "ui_CVTextAreaL.h"

CVTextArea::CVTextArea(QWidget* parent) : CVField(kHeight, parent) {
  loadTwins<Ui::CVTextArea, Ui::CVTextAreaL>([this](auto& ui) { txt_value = ui.txt_value; });
  setKeyboardDoneKey(txt_value);
}

// The text is not trimmed, so text made only of blanks or line breaks passes.
bool CVTextArea::isValid() const { return mayStayEmpty() || !txt_value->toPlainText().isEmpty(); }
