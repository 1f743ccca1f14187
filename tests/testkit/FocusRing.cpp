#include "FocusRing.h"

#include <QImage>

#include "platform/TableView.h"

bool focusRingAt(TableView& table, int row) {
  TableViewCell* cell = table.cellForRow(row);
  if (!cell) return false;
  const QImage drawn = table.viewport()->grab().toImage();
  const QRect area = cell->geometry();
  auto dark = [&](int x, int y) { return qGray(drawn.pixel(x, y)) < 170; };
  // The middle of its side edge and of its top edge.
  return dark(area.left() + 1, area.center().y()) && dark(area.center().x(), area.top() + 1);
}

int focusRingsInView(TableView& table) {
  int n = 0;
  for (int row : table.visibleRows()) n += focusRingAt(table, row);
  return n;
}
