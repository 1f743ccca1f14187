#include "FocusRing.h"

#include <QImage>

#include "platform/TableView.h"

namespace {

// The ring's dark line at the middle of the area's side edge and of its top edge.
bool ringedAt(TableView& table, const QRect& area) {
  const QImage drawn = table.viewport()->grab().toImage();
  auto dark = [&](int x, int y) { return qGray(drawn.pixel(x, y)) < 170; };
  return dark(area.left() + 1, area.center().y()) && dark(area.center().x(), area.top() + 1);
}

}  // namespace

bool focusRingAt(TableView& table, int row) {
  TableViewCell* cell = table.cellForRow(row);
  return cell && ringedAt(table, cell->geometry());
}

bool focusRingAround(TableView& table) { return ringedAt(table, table.viewport()->rect()); }

int focusRingsInView(TableView& table) {
  int n = 0;
  for (int row : table.visibleRows()) n += focusRingAt(table, row);
  return n;
}
