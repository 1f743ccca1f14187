#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include "Input.h"
#include "Wait.h"
#include "platform/PickerView.h"

namespace {

class Rows : public PickerViewDataSource, public PickerViewDelegate {
 public:
  explicit Rows(int count = 10) : count(count) {}
  int numberOfRows(PickerView*) override { return count; }
  QWidget* viewForRow(PickerView*, int row, QWidget* reusing) override {
    auto* label = qobject_cast<QLabel*>(reusing);
    if (!label) label = new QLabel();
    label->setText(QString::number(row));
    return label;
  }
  void didSelectRow(PickerView*, int row) override { told.append(row); }
  int count;
  QList<int> told;
};

// A shown wheel of the rows.
struct Wheel {
  explicit Wheel(int count = 10, int height = 216) : rows(count) {
    picker.resize(300, height);
    picker.setDataSource(&rows);
    picker.setDelegate(&rows);
    picker.show();
    picker.reloadAllComponents();
  }
  Rows rows;
  PickerView picker;
};

QString textAt(const PickerView& picker, int row) {
  const auto* label = qobject_cast<const QLabel*>(picker.viewForRow(row));
  return label && label->isVisible() ? label->text() : QString();
}

TEST(PickerWheelTest, EachNotchTurnsOneRowAndTellsTheDelegate) {
  Wheel wheel;
  PickerView& picker = wheel.picker;
  Rows& rows = wheel.rows;

  wheelNotches(picker.viewport(), -1);
  EXPECT_EQ(picker.selectedRow(), 1);
  wheelNotches(picker.viewport(), -3);
  EXPECT_EQ(picker.selectedRow(), 4);
  wheelNotches(picker.viewport(), 1);
  EXPECT_EQ(rows.told, QList<int>({1, 2, 3, 4, 3}));
  EXPECT_EQ(picker.verticalScrollBar()->value(), 3 * picker.rowHeight());
  // Past the ends it stays on the end row, and says nothing.
  wheelNotches(picker.viewport(), 10);
  EXPECT_EQ(picker.selectedRow(), 0);
  rows.told.clear();
  wheelNotches(picker.viewport(), 1);
  EXPECT_TRUE(rows.told.isEmpty());
  // The wheel rests right away: no later settling moves it again.
  spin(PickerView::kRestMs + 50);
  EXPECT_TRUE(rows.told.isEmpty());
}

TEST(PickerWheelTest, ShowsOnlyWholeRowsAnOddNumberOfThemAroundTheMiddleRow) {
  Wheel wheel;
  PickerView& picker = wheel.picker;
  for (const int height : {216, 180, 200, 100, 36}) {
    SCOPED_TRACE(height);
    picker.resize(300, height);
    const int shown = picker.viewport()->height() / picker.rowHeight();
    EXPECT_EQ(picker.viewport()->height() % picker.rowHeight(), 0);
    EXPECT_EQ(shown % 2, 1);
    EXPECT_LE(height - picker.viewport()->height(), 2 * picker.rowHeight());
    // The selected row sits in the middle of what shows.
    picker.selectRow(5);
    const QWidget* row = picker.viewForRow(5);
    const int top = row->mapTo(picker.viewport(), QPoint(0, 0)).y();
    EXPECT_EQ(top, (shown / 2) * picker.rowHeight());
  }
}

TEST(PickerWheelTest, ALongWheelShowsEachRowItsOwnTextWhereverItTurns) {
  Wheel wheel(10000);
  PickerView& picker = wheel.picker;
  Rows& rows = wheel.rows;
  const int shown = picker.viewport()->height() / picker.rowHeight();
  // Far jumps, turns by notches and a drag's settling: the rows in view read as their numbers, in the band its own.
  auto expectRowsAround = [&](int middle) {
    EXPECT_EQ(picker.selectedRow(), middle);
    for (int row = std::max(0, middle - shown / 2); row <= std::min(rows.count - 1, middle + shown / 2); ++row)
      EXPECT_EQ(textAt(picker, row), QString::number(row)) << row;
    const int top = picker.viewForRow(middle)->mapTo(picker.viewport(), QPoint(0, 0)).y();
    EXPECT_EQ(top, (shown / 2) * picker.rowHeight());
  };
  expectRowsAround(0);
  picker.selectRow(5000);
  expectRowsAround(5000);
  wheelNotches(picker.viewport(), -3);
  expectRowsAround(5003);
  picker.selectRow(9999);
  expectRowsAround(9999);
  picker.verticalScrollBar()->setValue(42 * picker.rowHeight() + 5);
  ASSERT_TRUE(waitUntil([&] { return rows.told.size() == 4; }));
  expectRowsAround(42);
  EXPECT_EQ(rows.told, QList<int>({5001, 5002, 5003, 42}));

  // Fewer rows afterwards: the wheel keeps within them and shows theirs.
  rows.count = 3;
  picker.reloadAllComponents();
  expectRowsAround(2);
  EXPECT_EQ(picker.viewForRow(3), nullptr);
}

}  // namespace
