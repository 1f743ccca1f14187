#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include "Input.h"
#include "Wait.h"
#include "platform/PickerView.h"

namespace {

class Rows : public PickerViewDataSource, public PickerViewDelegate {
 public:
  int numberOfRows(PickerView*) override { return 10; }
  QWidget* viewForRow(PickerView*, int row, QWidget* reusing) override {
    auto* label = qobject_cast<QLabel*>(reusing);
    if (!label) label = new QLabel();
    label->setText(QString::number(row));
    return label;
  }
  void didSelectRow(PickerView*, int row) override { told.append(row); }
  QList<int> told;
};

TEST(PickerWheelTest, EachNotchTurnsOneRowAndTellsTheDelegate) {
  Rows rows;
  PickerView picker;
  picker.resize(300, 216);
  picker.setDataSource(&rows);
  picker.setDelegate(&rows);
  picker.show();
  picker.reloadAllComponents();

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
  Rows rows;
  PickerView picker;
  picker.setDataSource(&rows);
  picker.setDelegate(&rows);
  picker.show();
  picker.reloadAllComponents();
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

}  // namespace
