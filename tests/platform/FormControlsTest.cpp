/*
 * Tests the form controls in a 390 by 700 window with one vertical column layout. Each put() adds
 * a control and waits until the window is active, so focus and key presses behave as they do for a
 * user. The tests check that controls report only the user's drags, taps, wheel turns and Done
 * presses through their signals, while values set in code change the view without a signal.
 * TearDown sets the application back to right-to-left after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>

#include "Input.h"
#include "Wait.h"
#include "platform/CheckBox.h"
#include "platform/CheckMarkCell.h"
#include "platform/DoneBar.h"
#include "platform/DropDownChooser.h"
#include "platform/MultiSelectionList.h"
#include "platform/PickerView.h"
#include "platform/RangeSlider.h"
#include "platform/StackScrollView.h"

namespace {

// A phone-sized window holding one control, shown and active so focus moves as it does for a user.
class FormControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(390, 700);
    column = new QVBoxLayout(window.get());
  }
  // Keeps a layout direction set during one test from carrying into the next.
  void TearDown() override { QApplication::setLayoutDirection(Qt::RightToLeft); }

  template <class T>
  T* put(T* control) {
    column->addWidget(control);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    return control;
  }

  std::unique_ptr<QWidget> window;
  QVBoxLayout* column;
};

TEST_F(FormControlsTest, RangeSliderReportsTheUsersDragsInWholeStepsAndKeepsCodeValuesExact) {
  // Each pass makes, lays out and deletes its own slider.
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
    auto* slider = new RangeSlider();
    slider->setLayoutDirection(direction);
    slider->setFixedWidth(300);
    put(slider);
    slider->setMinValue(100);
    slider->setMaxValue(900);
    slider->setSelectedMinimum(100);
    slider->setSelectedMaximum(900);
    QList<std::pair<float, float>> told;
    QObject::connect(slider, &RangeSlider::selectedValuesChanged, [&](float lo, float hi) { told.append({lo, hi}); });

    // Code values are kept as given and are not reported.
    slider->setSelectedMaximum(16777216.0f);
    slider->setSelectedMaximum(900);
    EXPECT_TRUE(told.isEmpty());

    // The minimum lies at the reading start.
    const QPoint lower = slider->handleCenter(RangeSlider::Handle::Lower);
    const QPoint upper = slider->handleCenter(RangeSlider::Handle::Upper);
    // In right-to-left layout the lower handle sits to the right of the upper one.
    EXPECT_EQ(lower.x() < upper.x(), direction == Qt::LeftToRight);

    // Dragging the lower handle half way lands on a whole value near 500.
    const QPoint middle((lower.x() + upper.x()) / 2, lower.y());
    dragFrom(slider, lower, middle);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_NEAR(told.last().first, 500, 5);
    // A whole value equals its own truncation to int.
    EXPECT_EQ(told.last().first, float(int(told.last().first)));
    EXPECT_EQ(told.last().second, 900);
    EXPECT_EQ(slider->selectedMinimum(), told.last().first);

    // The upper handle stops at the lower one: they never cross.
    dragFrom(slider, upper, lower);
    EXPECT_EQ(slider->selectedMaximum(), slider->selectedMinimum());
    // Removed and deleted so the next direction's slider is laid out alone.
    column->removeWidget(slider);
    delete slider;
  }
}

TEST_F(FormControlsTest, RangeSliderWithoutRoomIgnoresDragsAndLabelsShowTheValues) {
  auto* slider = put(new RangeSlider());
  slider->setMinValue(0);
  // With minimum and maximum both 0 there is no range to map a drag onto, so the drag must send
  // nothing.
  slider->setMaxValue(0);
  slider->setSelectedMinimum(0);
  slider->setSelectedMaximum(0);
  int told = 0;
  QObject::connect(slider, &RangeSlider::selectedValuesChanged, [&] { ++told; });
  dragFrom(slider, slider->handleCenter(RangeSlider::Handle::Lower), QPoint(slider->width() - 5, 40));
  EXPECT_EQ(told, 0);
  EXPECT_EQ(RangeSlider::labelText(250), "250");
  // Whole values show no decimals; other values show their fraction.
  EXPECT_EQ(RangeSlider::labelText(250.5f), "250.5");
}

TEST_F(FormControlsTest, MultiSelectionListReportsEachTapAndShowsTheCheckMark) {
  auto* list = put(new MultiSelectionList());
  list->setValues({"red", "green", "blue"});
  QList<QString> told;
  QObject::connect(list, &MultiSelectionList::rowSelected,
                   [&](int row) { told.append(QStringLiteral("+%1").arg(row)); });
  QObject::connect(list, &MultiSelectionList::rowDeselected,
                   [&](int row) { told.append(QStringLiteral("-%1").arg(row)); });
  // Cells may appear only after setValues returns, so the test waits for the third row's cell.
  ASSERT_TRUE(waitUntil([&] { return list->cellForRow(2) != nullptr; }));
  auto* blue = qobject_cast<CheckMarkCell*>(list->cellForRow(2));
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->lbl_value->text(), "blue");

  tapAt(list->viewport(), list->cellForRow(2)->geometry().center());
  tapAt(list->viewport(), list->cellForRow(0)->geometry().center());
  EXPECT_EQ(told, QList<QString>({"+2", "+0"}));
  EXPECT_TRUE(blue->checkMark()->isVisible());
  // Listed in ascending order, not in tap order.
  EXPECT_EQ(list->selectedRows(), QList<int>({0, 2}));

  tapAt(list->viewport(), list->cellForRow(2)->geometry().center());
  EXPECT_EQ(told.last(), "-2");
  EXPECT_FALSE(blue->checkMark()->isVisible());
  EXPECT_EQ(list->selectedRows(), QList<int>({0}));

  // Rows chosen in code show their mark and are not reported.
  list->selectRow(1);
  EXPECT_TRUE(qobject_cast<CheckMarkCell*>(list->cellForRow(1))->checkMark()->isVisible());
  EXPECT_EQ(told.size(), 3);
}

TEST_F(FormControlsTest, CheckBoxReportsTheUsersTapsOnly) {
  auto* box = put(new CheckBox(QStringLiteral("قوانین را می‌پذیرم")));
  QList<bool> told;
  QObject::connect(box, &CheckBox::valueChanged, [&](bool on) { told.append(on); });
  EXPECT_FALSE(box->isOn());
  EXPECT_EQ(box->boxType(), CheckBox::BoxType::Square);
  tapAt(box, QPointF(box->width() / 2.0, box->height() / 2.0));  // on the text counts too
  EXPECT_TRUE(box->isOn());
  tapAt(box, QPointF(box->width() / 2.0, box->height() / 2.0));
  EXPECT_EQ(told, QList<bool>({true, false}));
  // Set from code, the state changes but no signal is sent.
  box->setOn(true);
  EXPECT_TRUE(box->isOn());
  EXPECT_EQ(told.size(), 2);
}

TEST_F(FormControlsTest, DoneBarShowsWhileEditingAndItsKeyEndsEditingAndTellsTheScreen) {
  auto* line = put(new QLineEdit());
  auto* area = put(new QPlainTextEdit());
  // One DoneBar per field; DoneBar::of finds it again from the field.
  auto* lineBar = new DoneBar(line);
  auto* areaBar = new DoneBar(area);
  EXPECT_EQ(DoneBar::of(line), lineBar);
  int done = 0;
  int ended = 0;
  QObject::connect(lineBar, &DoneBar::done, [&] { ++done; });
  QObject::connect(lineBar, &DoneBar::editingEnded, [&] { ++ended; });

  line->setFocus();
  ASSERT_TRUE(waitUntil([&] { return lineBar->isVisible(); }));
  // The bar lives in the window, not in the field it serves.
  EXPECT_EQ(lineBar->parentWidget(), window.get());
  EXPECT_EQ(lineBar->geometry().bottom(), window->height() - 1);  // at the foot of the window
  lineBar->doneButton()->click();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(line->hasFocus());
  EXPECT_FALSE(lineBar->isVisible());
  EXPECT_EQ(ended, 1);

  // A focus change ends editing too, without the Done key.
  area->setFocus();
  ASSERT_TRUE(waitUntil([&] { return areaBar->isVisible(); }));
  // Moving focus to the other field ends the first field's editing without the Done key.
  line->setFocus();
  ASSERT_TRUE(waitUntil([&] { return lineBar->isVisible() && !areaBar->isVisible(); }));
  area->setFocus();
  EXPECT_TRUE(waitUntil([&] { return !lineBar->isVisible(); }));
  // Two ended editings, but only one came from the Done key.
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(done, 1);
}

TEST_F(FormControlsTest, StackKeepsItsViewsInOrderWithInsetsAndTheUsersScrollEndsEditing) {
  auto* stack = put(new StackScrollView());
  auto* first = new QLabel("first");
  first->setFixedSize(200, 55);
  auto* field = new QLineEdit();
  field->setFixedSize(300, 40);
  auto* gone = new QLabel("gone");
  // The first view gets a 20-pixel inset above it, and the field gets a 25-pixel inset below it.
  stack->addArrangedView(first, QMargins(0, 20, 0, 0));
  stack->addArrangedView(gone);
  stack->addArrangedView(field, QMargins(0, 0, 0, 25));
  for (int i = 0; i < 12; ++i) {
    auto* filler = new QWidget();
    filler->setFixedSize(100, 80);
    stack->addArrangedView(filler);
  }
  QPointer<QLabel> goneGuard(gone);
  // Removal deletes the view later; flushDeletes runs pending deletions so the QPointer becomes
  // null.
  stack->removeArrangedView(gone);
  flushDeletes();
  EXPECT_TRUE(goneGuard.isNull());
  // Fourteen views remain: first, field and the 12 fillers.
  ASSERT_EQ(stack->arrangedViews().size(), 14);
  EXPECT_EQ(stack->arrangedViews()[0], first);
  EXPECT_EQ(stack->arrangedViews()[1], field);

  QApplication::processEvents();
  // Views sit inside their own containers, so each geometry is shifted by its parent's position
  // into content coordinates.
  const QRect a = first->geometry().translated(first->parentWidget()->pos());
  const QRect b = field->geometry().translated(field->parentWidget()->pos());
  EXPECT_EQ(a.top(), 20);                                        // inset above
  EXPECT_NEAR(a.center().x(), stack->widget()->width() / 2, 1);  // centred, own width
  EXPECT_EQ(a.width(), 200);
  // The field's top is the pixel right after first's bottom, because first has no bottom inset.
  EXPECT_EQ(b.top(), a.bottom() + 1);  // right under the one before

  field->setFocus();
  ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
  int scrolled = 0;
  QObject::connect(stack, &StackScrollView::scrolled, [&] { ++scrolled; });
  // A scroll made in code is not the user's.
  stack->verticalScrollBar()->setValue(100);
  EXPECT_EQ(scrolled, 0);
  EXPECT_TRUE(field->hasFocus());
  // One wheel notch down must scroll, send scrolled exactly once and take focus away from the
  // field.
  wheelNotches(stack->viewport(), -1);
  EXPECT_GT(stack->verticalScrollBar()->value(), 100);
  EXPECT_EQ(scrolled, 1);
  EXPECT_FALSE(field->hasFocus());
}

TEST_F(FormControlsTest, TabWalksALongStackedFormInStackOrderKeepingTheFocusWithEachCaretInView) {
  auto* before = put(new QPushButton(QStringLiteral("before")));
  auto* stack = put(new StackScrollView());
  // Made in one order and stacked in another, as a form lays out its fixed parts in the window first and stacks them
  // after the fields it makes later.
  auto* parts = put(new QWidget());
  QList<QWidget*> made;
  for (int i = 0; i < 14; ++i) {
    // Alternates single-line and multi-line edits, each with its own DoneBar.
    QWidget* field = i % 2 ? static_cast<QWidget*>(new QPlainTextEdit()) : new QLineEdit();
    // The first seven start inside parts and the rest have no parent, so creation order differs
    // from stack order.
    if (i < 7) field->setParent(parts);
    field->setFixedSize(300, 90);
    new DoneBar(field);
    made << field;
  }
  // Stack order puts fields 7 to 13 first, then fields 0 to 6.
  const QList<QWidget*> fields = made.mid(7) + made.mid(0, 7);
  for (QWidget* field : fields) stack->addArrangedView(field, QMargins(0, 10, 0, 0));
  // Waits until the content is more than twice the viewport's height, so reaching the last fields
  // must scroll.
  ASSERT_TRUE(waitUntil([&] { return stack->widget()->height() > 2 * stack->viewport()->height(); }));

  // Maps the caret rectangle into viewport coordinates and requires it to lie wholly inside.
  auto caretInView = [&](QWidget* field) {
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return stack->viewport()->rect().contains(caret.translated(field->mapTo(stack->viewport(), QPoint())));
  };
  // Starting on the button above the stack, each Tab must move to the next field in stack order,
  // not in creation order.
  before->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(i);
    pressKey(Qt::Key_Tab);
    ASSERT_TRUE(fields[i]->hasFocus());
    EXPECT_TRUE(caretInView(fields[i]));
    EXPECT_TRUE(DoneBar::of(fields[i])->isVisible());
  }
  EXPECT_GT(stack->verticalScrollBar()->value(), 0);

  // Coming in from outside the stack, the field that takes the focus is scrolled into view too.
  before->setFocus(Qt::TabFocusReason);
  pressKey(Qt::Key_Tab);
  ASSERT_TRUE(fields[0]->hasFocus());
  EXPECT_TRUE(caretInView(fields[0]));
}

TEST_F(FormControlsTest, DropDownChooserWritesTheChosenTextAndKnowsItsIndex) {
  auto* field = put(new QLineEdit());
  // The chooser takes over the line edit and offers three rows.
  DropDownChooser chooser(field, {"free", "silver", "gold"});
  chooser.setPlaceholder("choose a package");
  chooser.setPlaceholderWhileSelecting("choosing");
  chooser.setDoneTitle("pick");
  chooser.setCancelTitle("close");
  int changed = 0;
  QObject::connect(&chooser, &DropDownChooser::valueChanged, [&] { ++changed; });
  EXPECT_EQ(field->placeholderText(), "choose a package");
  EXPECT_EQ(chooser.selectedIndex(), -1);

  tapAt(field, QPointF(10, 10));
  ASSERT_TRUE(chooser.isOpen());
  EXPECT_EQ(field->placeholderText(), "choosing");
  EXPECT_EQ(chooser.doneButton()->text(), "pick");
  EXPECT_EQ(chooser.cancelButton()->text(), "close");
  // Turned two rows, then cancelled: nothing changes.
  wheelNotches(chooser.picker()->viewport(), -2);
  EXPECT_EQ(chooser.picker()->selectedRow(), 2);
  chooser.cancelButton()->click();
  EXPECT_FALSE(chooser.isOpen());
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(field->placeholderText(), "choose a package");

  tapAt(field, QPointF(10, 10));
  // One notch from the top lands on row 1, which is "silver".
  wheelNotches(chooser.picker()->viewport(), -1);
  chooser.doneButton()->click();
  EXPECT_EQ(field->text(), "silver");
  EXPECT_EQ(chooser.selectedIndex(), 1);
  EXPECT_EQ(changed, 1);

  // Reopened, the wheel stands on the present choice; the field cannot be typed into.
  tapAt(field, QPointF(10, 10));
  EXPECT_EQ(chooser.picker()->selectedRow(), 1);
  chooser.cancelButton()->click();
  EXPECT_TRUE(field->isReadOnly());
  // Text set from code that is not a listed option gives index -1.
  field->setText("not listed");
  EXPECT_EQ(chooser.selectedIndex(), -1);
}

}  // namespace
