#include "fields/CVTextArea.h"

#include "ui_CVTextArea.h"
#include "ui_CVTextAreaL.h"

CVTextArea::CVTextArea(QWidget* parent) : CVField(kHeight, parent) {
  loadTwins<Ui::CVTextArea, Ui::CVTextAreaL>([this](auto& ui) { txt_value = ui.txt_value; });
  setKeyboardDoneKey();
}

bool CVTextArea::isValid() const { return mayStayEmpty() || !txt_value->toPlainText().isEmpty(); }

void CVTextArea::setKeyboardDoneKey() {}

void CVTextArea::doneKeyboard() { txt_value->clearFocus(); }
