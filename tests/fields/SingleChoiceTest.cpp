/*
 * Tests a drop-down or radio field, CVSelectValue, with the wheel picker VCSingleChoice it pushes.
 * A value reaches the field's str_selected_value and lbl_value only when the picker's button is
 * clicked. Going back any other way keeps the earlier value. turnTo moves the wheel through its
 * scroll bar and waits for it to settle, and choose clicks the button and asserts the host is on
 * top again.
 */
#include <QCoreApplication>
#include <QScrollBar>

#include "FieldsFixture.h"
#include "fields/CVSelectValue.h"
#include "fields/VCSingleChoice.h"

using namespace fieldstest;

namespace {

class SingleChoiceTest : public FieldsTest {
 protected:
  CVSelectValue* showField(const Json& def) {
    showHost();
    view = place(new CVSelectValue(host));
    view->setup(def);
    return view;
  }
  VCSingleChoice* open() {
    view->btn_select->click();
    return topIs<VCSingleChoice>();
  }
  // Turns the wheel as a user does, and lets it come to rest on the row.
  static bool turnTo(VCSingleChoice* picker, int row) {
    // Scrolling by whole row heights brings row n to the selection; the wait covers the wheel
    // settling, and the result is false if it never lands on that row.
    picker->picker->verticalScrollBar()->setValue(row * picker->picker->rowHeight());
    return waitUntil([&] { return picker->wheel->selectedRow() == row; });
  }
  void choose(VCSingleChoice* picker) {
    picker->btnSelect->click();
    ASSERT_TRUE(hostOnTop());
  }

  CVSelectValue* view = nullptr;
};

TEST_F(SingleChoiceTest, ButtonWithoutTurningChoosesTheFirstValueEvenAfterAnotherChoice) {
  showField(field("cp_city", "drop-down", "تهران,مشهد,اصفهان"));
  // Before any choice the field shows some text while str_selected_value stays empty.
  const QString before = view->lbl_value->text();
  EXPECT_FALSE(before.isEmpty());
  EXPECT_EQ(view->str_selected_value, "");

  VCSingleChoice* picker = open();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->picker->numberOfRows(), 3);
  ASSERT_TRUE(turnTo(picker, 2));
  choose(picker);
  EXPECT_EQ(view->str_selected_value, "اصفهان");
  EXPECT_EQ(view->lbl_value->text(), "اصفهان");
  EXPECT_TRUE(view->isValid());

  picker = open();
  ASSERT_NE(picker, nullptr);
  // The wheel starts at row 0 on every opening, not at the earlier choice, so clicking at once
  // picks the first value.
  EXPECT_EQ(picker->picker->selectedRow(), 0);
  choose(picker);
  EXPECT_EQ(view->str_selected_value, "تهران");
  EXPECT_EQ(view->lbl_value->text(), "تهران");
}

TEST_F(SingleChoiceTest, GoingBackWithoutTheButtonKeepsTheEarlierValue) {
  showField(field("cp_r", "radio", "a,b,c"));
  view->afterSelect("b");
  VCSingleChoice* picker = open();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(turnTo(picker, 2));
  nav->popViewController(false);
  ASSERT_TRUE(hostOnTop());
  EXPECT_EQ(view->str_selected_value, "b");
  EXPECT_EQ(view->lbl_value->text(), "b");
}

TEST_F(SingleChoiceTest, AnEmptyPartIsARowWhoseChoiceLeavesARequiredFieldInvalid) {
  showField(field("cp_r", "radio", "a,,c"));
  VCSingleChoice* picker = open();
  ASSERT_NE(picker, nullptr);
  // "a,,c" keeps the empty middle part as a row; choosing it stores an empty string, which leaves
  // this field invalid.
  ASSERT_EQ(picker->arr_values, QStringList({"a", "", "c"}));
  ASSERT_TRUE(turnTo(picker, 1));
  choose(picker);
  EXPECT_EQ(view->str_selected_value, "");
  EXPECT_FALSE(view->isValid());
}

TEST_F(SingleChoiceTest, NoValuesGiveAnEmptyWheelWhoseButtonOnlyGoesBack) {
  Json def = field("cp_r", "radio");
  def.erase("field_values");
  showField(def);
  view->afterSelect("kept");
  VCSingleChoice* picker = open();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->picker->numberOfRows(), 0);
  // With no rows the button only returns to the host, and the value set through afterSelect stays.
  choose(picker);
  EXPECT_EQ(view->str_selected_value, "kept");

  // An empty text is one empty choice.
  view->setup(field("cp_r", "radio", ""));
  EXPECT_EQ(view->str_selected_value, "");
  picker = open();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->picker->numberOfRows(), 1);
}

TEST_F(SingleChoiceTest, AViewWithoutHostOpensNothingAndAPickerOutlivingItsViewIsHarmless) {
  showField(field("cp_r", "radio", "a,b"));
  // A field built without a host: clicking its button must push nothing, even after pending events
  // run.
  CVSelectValue alone;
  alone.setup(field("cp_r", "radio", "a,b"));
  alone.btn_select->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(nav->topViewController(), host);

  VCSingleChoice* picker = open();
  ASSERT_NE(picker, nullptr);
  // The field is deleted while its picker is open; clicking the picker's button afterwards must
  // still return to the host.
  delete view;
  choose(picker);
}

}  // namespace
