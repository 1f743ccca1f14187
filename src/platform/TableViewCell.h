#pragma once

#include <QString>
#include <QWidget>

// A row widget of a TableView. Rows that scroll out of view are kept under their reuse identifier and
// handed out again by TableView::dequeueReusableCell.
class TableViewCell : public QWidget {
  Q_OBJECT
 public:
  explicit TableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

  QString reuseIdentifier() const { return reuseIdentifier_; }
  void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool animated);
  // Called before the cell is handed out again for another row.
  virtual void prepareForReuse() {}

 private:
  QString reuseIdentifier_;
  bool selected_ = false;
};
