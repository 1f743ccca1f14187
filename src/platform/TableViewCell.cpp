/*
 * Keeps a row's reuse identifier and selected flag. The base setSelected only records the flag.
 */
#include "platform/TableViewCell.h"

TableViewCell::TableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent), reuseIdentifier_(reuseIdentifier) {
  setAutoFillBackground(true);
}

void TableViewCell::setSelected(bool selected, bool animated) {
  (void)animated;
  selected_ = selected;
}
