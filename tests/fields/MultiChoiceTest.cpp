/*
 * Tests a checkbox field with the multi-choice list it pushes. Picks made in the list land in the
 * field's arr_selected in tap order, and the field's label gains a count suffix. The field is
 * valid only while something is picked, unless its definition allows empty. Each test shows a
 * field with showField, opens the list through the field's button with open, taps rows on the
 * list's table and returns to the host with back. The field kept in view is what the assertions
 * read, before and after the list is gone.
 */
#include <QApplication>
#include <QKeyEvent>
#include <new>

#include "FieldsFixture.h"
#include "fields/CVCheckBox.h"
#include "fields/VCMultiChoise.h"
#include "i18n/m_ml_Dic.h"
#include "platform/CheckMarkCell.h"

using namespace fieldstest;

namespace {

class MultiChoiceTest : public FieldsTest {
 protected:
  // Replaces view with a new field on host each call, so a test that calls it again reads the
  // newest field.
  CVCheckBox* showField(const Json& def) {
    showHost();
    view = place(new CVCheckBox(host));
    view->setup(def);
    return view;
  }
  // Returns null when the top screen is not a VCMultiChoise, which is why every caller asserts it
  // is non-null before use.
  VCMultiChoise* open() {
    view->btn_checkbox->click();
    return topIs<VCMultiChoise>();
  }
  // Being an ASSERT inside a void helper, a failure here ends only this helper, not the calling
  // test.
  void back() {
    nav->popViewController(false);
    ASSERT_TRUE(hostOnTop());
  }
  // A row counts as checked only when its cell is a CheckMarkCell, is selected and shows its check
  // mark; a missing cell reads as unchecked.
  static bool checked(VCMultiChoise* list, int row) {
    auto* cell = qobject_cast<CheckMarkCell*>(list->tableV->cellForRow(row));
    return cell && cell->isSelected() && !cell->checkMark()->isHidden();
  }

  CVCheckBox* view = nullptr;
};

TEST_F(MultiChoiceTest, PicksKeepTheirOrderAndTheLabelCountsThem) {
  showField(field("cp_colour", "checkbox", "red,green,blue"));
  EXPECT_EQ(view->lbl_name->text(), "برچسب cp_colour");
  EXPECT_FALSE(view->isValid());

  VCMultiChoise* list = open();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->tableV->numberOfRows(), 3);
  // Rows follow the comma-separated order of field_values, so row 2 holds "blue".
  EXPECT_EQ(qobject_cast<CheckMarkCell*>(list->tableV->cellForRow(2))->lbl_value->text(), "blue");
  list->tableV->tapRow(2);
  list->tableV->tapRow(0);
  // Each pick reaches the field at once.
  EXPECT_EQ(view->arr_selected, QStringList({"blue", "red"}));
  // The count in parentheses is the number of picks, appended to the label text the field showed
  // before any pick.
  EXPECT_EQ(view->lbl_name->text(), "برچسب cp_colour (2)");
  EXPECT_TRUE(checked(list, 2));
  back();
  EXPECT_EQ(view->arr_selected, QStringList({"blue", "red"}));
  EXPECT_TRUE(view->isValid());

  // Reopened: the two show chosen, and showing them is no new pick.
  list = open();
  ASSERT_NE(list, nullptr);
  // selectedRows comes back in row order (0, 2) even though the stored picks are in tap order
  // (blue, red).
  EXPECT_EQ(list->tableV->selectedRows(), QList<int>({0, 2}));
  EXPECT_TRUE(checked(list, 0));
  EXPECT_FALSE(checked(list, 1));
  EXPECT_EQ(view->arr_selected, QStringList({"blue", "red"}));

  list->tableV->tapRow(2);
  list->tableV->tapRow(0);
  // Tapping a chosen row again unpicks it; with both picks gone the suffix disappears and the
  // field is invalid again.
  EXPECT_TRUE(view->arr_selected.isEmpty());
  EXPECT_EQ(view->lbl_name->text(), "برچسب cp_colour");
  EXPECT_FALSE(view->isValid());
}

TEST_F(MultiChoiceTest, ANameTheFormTranslatedIsCountedInItsLanguage) {
  // The dictionary maps the field's label text to "Colours" for language 2 and setLang switches to
  // that language, so vcTranslate renames the label; the count is then added to the translated
  // name.
  m_ml_Dic().updateDic(qs(sitedocs::translations(2, {{"برچسب cp_colour", "Colours"}}).dump()));
  m_ml_Setting().setLang("en", 2, "ltr");
  showField(field("cp_colour", "checkbox", "red,green"));
  m_ml_Dic().vcTranslate(host);
  ASSERT_EQ(view->lbl_name->text(), "Colours");
  VCMultiChoise* list = open();
  ASSERT_NE(list, nullptr);
  list->tableV->tapRow(1);
  EXPECT_EQ(view->lbl_name->text(), "Colours (1)");
  list->tableV->tapRow(1);
  EXPECT_EQ(view->lbl_name->text(), "Colours");
}

TEST_F(MultiChoiceTest, DuplicateChoicesShowTogetherAndGoTogether) {
  // With "a,b,a", rows 0 and 2 hold the same value: picking one stores "a" once, both rows show as
  // chosen on reopening, and unpicking either clears both.
  showField(field("cp_f", "checkbox", "a,b,a"));
  VCMultiChoise* list = open();
  ASSERT_NE(list, nullptr);
  list->tableV->tapRow(0);
  back();
  list = open();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->tableV->selectedRows(), QList<int>({0, 2}));
  EXPECT_EQ(view->arr_selected, QStringList({"a"}));
  list->tableV->tapRow(2);
  EXPECT_TRUE(view->arr_selected.isEmpty());
  EXPECT_TRUE(list->tableV->selectedRows().isEmpty());
}

TEST_F(MultiChoiceTest, TrailingCommaGivesAnEmptyChoiceAndNoValuesAnEmptyList) {
  // With the fourth argument "0" the field is valid with nothing picked; "a,b," splits into three
  // rows, the last one empty, and picking it stores one empty string that still counts toward the
  // label.
  showField(field("cp_f", "checkbox", "a,b,", "0"));
  EXPECT_TRUE(view->isValid());
  VCMultiChoise* list = open();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->tableV->numberOfRows(), 3);
  list->tableV->tapRow(2);
  EXPECT_EQ(view->arr_selected, QStringList({""}));
  EXPECT_EQ(view->lbl_name->text(), "برچسب cp_f (1)");
  back();

  // Running setup again on the same view with field_values removed clears the earlier pick and
  // gives a list with no rows; this definition, built without "0", is invalid when empty.
  Json none = field("cp_f", "checkbox");
  none.erase("field_values");
  view->setup(none);
  EXPECT_TRUE(view->arr_selected.isEmpty());
  list = open();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->tableV->numberOfRows(), 0);
  EXPECT_FALSE(view->isValid());
}

TEST_F(MultiChoiceTest, APickerOutlivingItsViewIsHarmless) {
  showField(field("cp_f", "checkbox", "a,b"));
  VCMultiChoise* list = open();
  ASSERT_NE(list, nullptr);
  // The view goes, and a new view of the field takes its very place in memory, as a rebuilt form may: the picker
  // must not reach it through what it held of the old one.
  CVCheckBox* gone = view;
  // The destructor runs explicitly and a new CVCheckBox is built in the same storage, so any
  // pointer to the old view now points at successor; the taps that follow must leave successor
  // untouched while the list still toggles its own rows.
  gone->~CVCheckBox();
  auto* successor = new (gone) CVCheckBox(host);
  place(successor);
  successor->setup(field("cp_f", "checkbox", "a,b"));
  list->tableV->tapRow(1);
  EXPECT_TRUE(successor->arr_selected.isEmpty());
  EXPECT_EQ(successor->lbl_name->text(), "برچسب cp_f");
  list->tableV->tapRow(1);
  EXPECT_TRUE(list->tableV->selectedRows().isEmpty());
  EXPECT_TRUE(successor->arr_selected.isEmpty());
  // successor sits in storage that came from the plain new in showField and has the same type, so
  // delete destroys and frees it.
  delete successor;
}

TEST_F(MultiChoiceTest, LabelsHoldingPlaceMarkersStayWholeWithTheCount) {
  // Labels holding % markers of the kind QString::arg reads must come back unchanged with the
  // count appended: Persian text, two numbered markers out of order, and a localized %L1 after a
  // literal percent sign.
  for (const char* label : {"سهم %1", "Share %2 of %1", "100% %L1"}) {
    SCOPED_TRACE(label);
    Json def = field("cp_f", "checkbox", "a,b");
    def["field_label"] = label;
    showField(def);
    VCMultiChoise* list = open();
    ASSERT_NE(list, nullptr);
    list->tableV->tapRow(0);
    EXPECT_EQ(view->lbl_name->text(), QString::fromUtf8(label) + " (1)");
    list->tableV->tapRow(1);
    EXPECT_EQ(view->lbl_name->text(), QString::fromUtf8(label) + " (2)");
    // Returning to the host each round lets the next showField open its list from there.
    back();
  }
}

TEST_F(MultiChoiceTest, SpaceTogglesTheCurrentRow) {
  showField(field("cp_colour", "checkbox", "red,green,blue"));
  VCMultiChoise* list = open();
  ASSERT_NE(list, nullptr);
  // The key press goes to whichever widget has focus, so the test waits until the list's table
  // holds it.
  ASSERT_TRUE(waitUntil([&] { return list->tableV->hasFocus(); }));
  auto space = [] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  };
  // setCurrentRow only moves the current row; the Space press toggles it, and a second Space on
  // row 2 unpicks "blue" again.
  list->tableV->setCurrentRow(1);
  space();
  EXPECT_EQ(view->arr_selected, QStringList({"green"}));
  EXPECT_TRUE(checked(list, 1));
  list->tableV->setCurrentRow(2);
  space();
  EXPECT_EQ(view->arr_selected, QStringList({"green", "blue"}));
  space();
  EXPECT_EQ(view->arr_selected, QStringList({"green"}));
  EXPECT_FALSE(checked(list, 2));
  EXPECT_EQ(view->lbl_name->text(), "برچسب cp_colour (1)");
}

}  // namespace
