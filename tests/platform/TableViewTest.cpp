#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include "FocusRing.h"
#include "Input.h"
#include "Wait.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/PickerView.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"
#include "platform/Window.h"
#include "ui_TestScreen.h"

namespace {

void click(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

class RowCell : public TableViewCell {
 public:
  RowCell() : TableViewCell("Row") {
    label = new QLabel(this);
    (new QVBoxLayout(this))->addWidget(label);
  }
  QLabel* label;
};

// A paged list as the screens build it: pages of 30 rows, the next asked for when the last row of the
// last full page comes into view.
class PagedList : public TableViewDataSource, public TableViewDelegate {
 public:
  int numberOfRows(TableView*) override { return rows; }
  TableViewCell* cellForRow(TableView* table, int row) override {
    auto* cell = static_cast<RowCell*>(table->dequeueReusableCell("Row"));
    if (!cell) {
      cell = new RowCell();
      ++made;
    }
    cell->label->setText(QStringLiteral("row %1").arg(row));
    return cell;
  }
  void willDisplayRow(TableView* table, TableViewCell*, int row) override {
    displayed.insert(row);
    if (row == 30 * pages - 1) {
      ++pages;
      rows += lastPage;
      table->reloadData();
    }
  }
  void didSelectRow(TableView*, int row) override { selected.append(row); }

  int rows = 30;
  int pages = 1;
  int lastPage = 30;
  int made = 0;
  QSet<int> displayed;
  QList<int> selected;
};

class TableViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.resize(390, 700);
    table.setRowHeight(90);
    table.setDataSource(&list);
    table.setDelegate(&list);
  }
  PagedList list;
  TableView table;
};

TEST_F(TableViewTest, NextPageIsAskedForOnlyWhenTheLastRowComesIntoView) {
  table.reloadData();
  EXPECT_TRUE(list.displayed.isEmpty());  // nothing is displayed before the table is shown
  table.show();
  EXPECT_EQ(list.displayed, QSet<int>({0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(list.pages, 1);

  table.scrollToRow(28, TableView::ScrollPosition::Bottom);
  EXPECT_EQ(list.pages, 1);
  table.scrollToRow(29, TableView::ScrollPosition::Bottom);
  EXPECT_EQ(list.pages, 2);
  EXPECT_EQ(table.numberOfRows(), 60);
  EXPECT_FALSE(list.displayed.contains(59));

  // A short page ends the list.
  list.lastPage = 12;
  table.scrollToRow(59, TableView::ScrollPosition::Bottom);
  EXPECT_EQ(list.pages, 3);
  table.scrollToRow(71, TableView::ScrollPosition::Bottom);
  EXPECT_EQ(list.pages, 3);
  EXPECT_EQ(table.numberOfRows(), 72);
}

TEST_F(TableViewTest, LongListsMakeCellsOnlyForRowsInViewAndReuseThem) {
  list.rows = 300;
  list.pages = 1000;  // no paging here
  table.show();
  table.reloadData();
  const int inView = table.visibleRows().size();
  EXPECT_LE(inView, 9);
  QScrollBar* bar = table.verticalScrollBar();
  for (int value = 0; value <= bar->maximum(); value += 45) {
    bar->setValue(value);
    for (int row : table.visibleRows()) {
      auto* cell = static_cast<RowCell*>(table.cellForRow(row));
      ASSERT_EQ(cell->label->text(), QStringLiteral("row %1").arg(row));
    }
  }
  bar->setValue(bar->maximum());
  EXPECT_EQ(list.displayed.size(), 300);
  EXPECT_LE(list.made, inView + 2);
  EXPECT_EQ(table.cellForRow(0), nullptr);  // out of view

  // A shorter reload while scrolled to the end shows the rows that are left.
  list.rows = 3;
  table.reloadData();
  EXPECT_EQ(table.visibleRows(), QList<int>({0, 1, 2}));
  EXPECT_EQ(static_cast<RowCell*>(table.cellForRow(2))->label->text(), "row 2");
}

TEST_F(TableViewTest, TappingARowSelectsItAndTellsTheDelegate) {
  table.show();
  table.reloadData();
  auto* cell = static_cast<RowCell*>(table.cellForRow(2));
  click(cell->label);
  EXPECT_EQ(list.selected, QList<int>({2}));
  EXPECT_EQ(table.selectedRows(), QList<int>({2}));
  EXPECT_TRUE(cell->isSelected());
  click(table.cellForRow(4));
  EXPECT_EQ(list.selected, QList<int>({2, 4}));
  EXPECT_EQ(table.selectedRows(), QList<int>({4}));
  EXPECT_FALSE(cell->isSelected());
}

TEST_F(TableViewTest, KeysMoveAMarkedRowAndReturnOpensItAsATapDoes) {
  table.show();
  table.reloadData();
  table.activateWindow();
  ASSERT_TRUE(waitUntil([&] { return table.isActiveWindow(); }));

  // Focus given by code shows no ring, and Return then opens nothing; the first arrow marks the first row in view.
  table.setFocus();
  ASSERT_TRUE(waitUntil([&] { return table.hasFocus(); }));
  EXPECT_EQ(focusRingsInView(table), 0);
  pressKey(Qt::Key_Return);
  EXPECT_TRUE(list.selected.isEmpty());
  pressKey(Qt::Key_Down);
  EXPECT_TRUE(focusRingAt(table, 0));
  pressKey(Qt::Key_Down);
  pressKey(Qt::Key_Down);
  EXPECT_TRUE(focusRingAt(table, 2));
  EXPECT_EQ(focusRingsInView(table), 1);
  EXPECT_TRUE(list.selected.isEmpty());  // moving opens nothing

  pressKey(Qt::Key_Return);
  EXPECT_EQ(list.selected, QList<int>({2}));
  EXPECT_EQ(table.selectedRows(), QList<int>({2}));

  // End goes to the last row, scrolled into view, which asks for the next page as scrolling there would.
  pressKey(Qt::Key_End);
  EXPECT_EQ(list.pages, 2);
  EXPECT_TRUE(focusRingAt(table, 29));
  pressKey(Qt::Key_End);
  EXPECT_TRUE(focusRingAt(table, 59));
  pressKey(Qt::Key_Home);
  EXPECT_TRUE(focusRingAt(table, 0));
  pressKey(Qt::Key_Up);  // nothing above the first row
  EXPECT_TRUE(focusRingAt(table, 0));
  pressKey(Qt::Key_PageDown);
  const int paged = table.currentRow();
  EXPECT_GE(paged, 5);  // a view of 700 holds seven rows of 90
  EXPECT_TRUE(focusRingAt(table, paged));
  pressKey(Qt::Key_PageUp);
  EXPECT_TRUE(focusRingAt(table, 0));

  // The pointer puts the ring away; the keys go on from the row it chose, and Enter opens as Return does.
  tapAt(table.viewport(), table.cellForRow(3)->geometry().center());
  EXPECT_EQ(list.selected, QList<int>({2, 3}));
  EXPECT_EQ(focusRingsInView(table), 0);
  pressKey(Qt::Key_Down);
  EXPECT_TRUE(focusRingAt(table, 4));
  pressKey(Qt::Key_Enter);
  EXPECT_EQ(list.selected, QList<int>({2, 3, 4}));
}

TEST_F(TableViewTest, TabReachesAListAndMarksARowAtOnceOrTheWholeListWhileEmpty) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* before = new QLineEdit();
  auto* inForm = new TableView();
  auto* after = new QLineEdit();
  inForm->setRowHeight(90);
  inForm->setDataSource(&list);
  inForm->setDelegate(&list);
  list.rows = 0;
  column->addWidget(before);
  column->addWidget(inForm);
  column->addWidget(after);
  window.resize(390, 700);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow(); }));
  inForm->reloadData();

  // An empty list is a stop too (a list whose rows failed asks again on a key), ringed as a whole.
  before->setFocus(Qt::TabFocusReason);
  pressKey(Qt::Key_Tab);
  EXPECT_TRUE(inForm->hasFocus());
  EXPECT_TRUE(focusRingAround(*inForm));
  pressKey(Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());

  list.rows = 5;
  inForm->reloadData();
  pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(inForm->hasFocus());
  EXPECT_TRUE(focusRingAt(*inForm, 0));
  EXPECT_EQ(focusRingsInView(*inForm), 1);
  pressKey(Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  EXPECT_EQ(focusRingsInView(*inForm), 0);
}

// A list screen laid out in a layout file, its outlets filled when it loads.
class ListScreen : public ViewController {
 public:
  void loadView() override {
    Ui::TestScreen ui;
    ui.setupUi(this);
    tbl_ads = ui.tbl_ads;
    loading = ui.loading;
  }
  void viewDidLoad() override {
    tbl_ads->setRowHeight(90);
    tbl_ads->setDataSource(&list);
    tbl_ads->setDelegate(&list);
    loading->startAnimating();
    tbl_ads->reloadData();
  }
  TableView* tbl_ads = nullptr;
  BusyIndicator* loading = nullptr;
  PagedList list;
};

TEST(ListScreenTest, LaidOutScreenShowsItsRowsOnceShown) {
  ListScreen screen;
  screen.resize(390, 844);
  screen.show();
  ASSERT_NE(screen.tbl_ads, nullptr);
  EXPECT_TRUE(screen.loading->isAnimating());
  ASSERT_FALSE(screen.tbl_ads->visibleRows().isEmpty());
  EXPECT_EQ(static_cast<RowCell*>(screen.tbl_ads->cellForRow(0))->label->text(), "row 0");

  // The same screen in a tab that is shown later.
  Window window;
  auto* tabs = new TabBarController();
  auto* later = new ListScreen();
  tabs->setViewControllers({new ViewController(), new NavigationController(later)});
  window.setRootViewController(tabs);
  window.show();
  EXPECT_FALSE(later->isViewLoaded());
  tabs->setSelectedIndex(1);
  ASSERT_TRUE(later->isViewLoaded());
  ASSERT_FALSE(later->tbl_ads->visibleRows().isEmpty());
  EXPECT_EQ(static_cast<RowCell*>(later->tbl_ads->cellForRow(0))->label->text(), "row 0");
}

class Wheel : public PickerViewDataSource, public PickerViewDelegate {
 public:
  int numberOfRows(PickerView*) override { return names.size(); }
  QWidget* viewForRow(PickerView*, int row, QWidget* reusing) override {
    auto* label = qobject_cast<QLabel*>(reusing);
    if (!label) label = new QLabel();
    label->setText(names[row]);
    return label;
  }
  void didSelectRow(PickerView*, int row) override { rested.append(row); }
  QStringList names{"همه", "a", "b", "c", "d", "e"};
  QList<int> rested;
};

TEST(PickerViewTest, SettlesOnTheNearestRowAndTellsTheDelegate) {
  Wheel wheel;
  PickerView picker;
  picker.resize(300, 200);
  picker.setDataSource(&wheel);
  picker.setDelegate(&wheel);
  picker.show();
  picker.reloadAllComponents();
  EXPECT_EQ(picker.selectedRow(), 0);
  EXPECT_EQ(qobject_cast<QLabel*>(picker.viewForRow(3))->text(), "c");

  // The user turns the wheel to just past row 3.
  picker.verticalScrollBar()->setValue(3 * picker.rowHeight() + 10);
  EXPECT_TRUE(waitUntil([&] { return !wheel.rested.isEmpty(); }));
  EXPECT_EQ(wheel.rested, QList<int>({3}));
  EXPECT_EQ(picker.selectedRow(), 3);
  EXPECT_EQ(picker.verticalScrollBar()->value(), 3 * picker.rowHeight());

  // Code moving it tells nobody.
  picker.selectRow(5);
  spin(PickerView::kRestMs * 2);
  EXPECT_EQ(picker.selectedRow(), 5);
  EXPECT_EQ(wheel.rested, QList<int>({3}));

  click(picker.viewForRow(1));
  EXPECT_EQ(picker.selectedRow(), 1);
  EXPECT_EQ(wheel.rested, QList<int>({3, 1}));
}

}  // namespace
