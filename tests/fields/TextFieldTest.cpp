/*
 * Checks that the Done bar of a text box and of a text area takes the focus away and hides itself,
 * and that both fields hand back their text as typed, keeping spaces and line breaks.
 */
#include <QApplication>
#include <QPushButton>

#include "FieldsFixture.h"
#include "fields/CVTextArea.h"
#include "fields/CVTextBox.h"
#include "platform/DoneBar.h"

using namespace fieldstest;

namespace {

class TextFieldTest : public FieldsTest {};

TEST_F(TextFieldTest, DoneEndsEditingAndTheTextStaysAsTyped) {
  showHost();
  auto* box = place(new CVTextBox());
  box->setup(field("cp_title", "text box"));
  auto* area = place(new CVTextArea());
  area->setup(field("cp_body", "text area"));
  // Focus settles only in an active window, so the window is activated before the editors are
  // focused.
  window->activateWindow();

  struct Editor {
    CVField* view;
    QWidget* control;
  };
  for (const Editor& e : {Editor{box, box->txt_value}, Editor{area, area->txt_value}}) {
    DoneBar* bar = DoneBar::of(e.control);
    ASSERT_NE(bar, nullptr);
    e.control->setFocus();
    ASSERT_TRUE(waitUntil([&] { return e.control->hasFocus() && bar->isVisible(); }));
    bar->doneButton()->click();
    EXPECT_FALSE(e.control->hasFocus());
    EXPECT_FALSE(bar->isVisible());
  }

  box->txt_value->setText(" a b ");
  area->txt_value->setPlainText("one\n two ");
  EXPECT_EQ(box->text(), " a b ");
  EXPECT_EQ(area->text(), "one\n two ");
}

}  // namespace
