#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QVector>

#include "platform/TableViewCell.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

class FocusMark;

// A one-section list whose row widgets exist only for the rows in view and are reused as the list
// scrolls, so long lists stay cheap. With the keyboard focus it has a current row, shown by a focus ring once the keys
// are used: the arrow, page, Home and End keys move it and Return or Enter does what a tap on it does. An empty list
// takes the focus as well, its ring round the whole list.
class TableView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  enum class ScrollPosition { None, Top, Middle, Bottom };

  explicit TableView(QWidget* parent = nullptr);

  // Kept, not owned.
  void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

  int rowHeight() const { return rowHeight_; }
  void setRowHeight(int height);

  // Asks the data source again for the number of rows and for the rows in view.
  void reloadData();
  int numberOfRows() const { return offsets_.size() - 1; }

  // A cell kept for reuse under the identifier, or nullptr.
  TableViewCell* dequeueReusableCell(const QString& identifier);
  // The cell showing a row, or nullptr when the row is not in view.
  TableViewCell* cellForRow(int row) const;
  QList<int> visibleRows() const { return visible_.keys(); }

  void scrollToRow(int row, ScrollPosition position = ScrollPosition::Top);

  bool allowsMultipleSelection() const { return multiple_; }
  void setAllowsMultipleSelection(bool allows) { multiple_ = allows; }
  // Selection as code sets it; the delegate is not told.
  void selectRow(int row, bool scroll = false);
  void deselectRow(int row);
  QList<int> selectedRows() const;

  // What a tap on a row does: selects it (or deselects it in multiple selection) and tells the delegate.
  void tapRow(int row);

  // The row the keys act on; -1 for none. Setting it scrolls it into view.
  int currentRow() const { return current_; }
  void setCurrentRow(int row);

 protected:
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  int rowAt(int y) const;
  void updateScrollRange();
  void layoutRows();
  void recycle(int row);
  void placeFocusMark();
  // How many whole rows fit in the view from the given one, at least 1.
  int rowsInViewFrom(int row) const;

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  int rowHeight_ = 44;
  QVector<int> offsets_{0};  // top of each row, then the total height
  QMap<int, TableViewCell*> visible_;
  QHash<QString, QList<TableViewCell*>> reusable_;
  QSet<int> selected_;
  bool multiple_ = false;
  bool inLayout_ = false;
  bool reloadAgain_ = false;
  int pressedRow_ = -1;
  int current_ = -1;
  FocusMark* mark_;
};
