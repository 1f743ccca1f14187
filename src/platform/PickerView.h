#pragma once

#include <QList>
#include <QMap>
#include <QScrollArea>

#include "platform/PickerViewDataSource.h"
#include "platform/PickerViewDelegate.h"

class QFrame;
class QTimer;

// A one-column wheel of rows; the row in the middle band is the chosen one. It shows only whole rows, an
// odd number of them, with the band in the middle. A wheel notch or an arrow key turns it by one row; a drag
// settles on the nearest row. Either way the delegate is told. Views exist only for the rows in view and a
// page either side, and are handed back to the delegate for other rows as the wheel turns, so a wheel of
// many thousand rows opens as quickly as a short one.
class PickerView : public QScrollArea {
  Q_OBJECT
 public:
  explicit PickerView(QWidget* parent = nullptr);

  void setDataSource(PickerViewDataSource* dataSource) { dataSource_ = dataSource; }
  void setDelegate(PickerViewDelegate* delegate) { delegate_ = delegate; }

  int rowHeight() const { return rowHeight_; }
  void setRowHeight(int height);

  void reloadAllComponents();
  int numberOfRows() const { return count_; }
  // The row in the middle band, -1 when there are no rows.
  int selectedRow() const { return count_ == 0 ? -1 : selected_; }
  // Moves the wheel as code does; the delegate is not told.
  void selectRow(int row, bool animated = false);
  // The view of a row near the middle band; nullptr for a row further away.
  QWidget* viewForRow(int row) const { return shown_.value(row, nullptr); }

  // How long the wheel must stand still before it settles.
  static constexpr int kRestMs = 150;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeRows();
  // Makes the views of the rows in view and a page either side, and sets the others aside.
  void layoutRows();
  int pad() const;
  void moveTo(int row);
  void settle();
  void turnBy(int rows);

  PickerViewDataSource* dataSource_ = nullptr;
  PickerViewDelegate* delegate_ = nullptr;
  QWidget* content_;
  QFrame* band_;
  QTimer* rest_;
  int count_ = 0;
  QMap<int, QWidget*> shown_;
  QList<QWidget*> spare_;
  int rowHeight_ = 36;
  int selected_ = 0;
  bool moving_ = false;
  int wheelDelta_ = 0;  // eighths of a degree not yet turned into rows
};
