#pragma once

#include <QList>
#include <QScrollArea>

#include "platform/PickerViewDataSource.h"
#include "platform/PickerViewDelegate.h"

class QFrame;
class QTimer;

// A one-column wheel of rows; the row in the middle band is the chosen one. It shows only whole rows, an
// odd number of them, with the band in the middle. A wheel notch or an arrow key turns it by one row; a drag
// settles on the nearest row. Either way the delegate is told.
class PickerView : public QScrollArea {
  Q_OBJECT
 public:
  explicit PickerView(QWidget* parent = nullptr);

  void setDataSource(PickerViewDataSource* dataSource) { dataSource_ = dataSource; }
  void setDelegate(PickerViewDelegate* delegate) { delegate_ = delegate; }

  int rowHeight() const { return rowHeight_; }
  void setRowHeight(int height);

  void reloadAllComponents();
  int numberOfRows() const { return int(rows_.size()); }
  // The row in the middle band, -1 when there are no rows.
  int selectedRow() const { return rows_.isEmpty() ? -1 : selected_; }
  // Moves the wheel as code does; the delegate is not told.
  void selectRow(int row, bool animated = false);
  QWidget* viewForRow(int row) const;

  // How long the wheel must stand still before it settles.
  static constexpr int kRestMs = 150;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeRows();
  void moveTo(int row);
  void settle();
  void turnBy(int rows);

  PickerViewDataSource* dataSource_ = nullptr;
  PickerViewDelegate* delegate_ = nullptr;
  QWidget* content_;
  QFrame* band_;
  QTimer* rest_;
  QList<QWidget*> rows_;
  int rowHeight_ = 36;
  int selected_ = 0;
  bool moving_ = false;
  int wheelDelta_ = 0;  // eighths of a degree not yet turned into rows
};
