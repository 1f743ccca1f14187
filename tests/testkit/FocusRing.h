#pragma once

class TableView;

// Whether a list shows its keyboard focus ring at a row, as drawn: the ring's dark line along the row's side and top
// edges, where a light row shows otherwise. A row out of view shows none.
bool focusRingAt(TableView& table, int row);
// How many rows in view show the ring.
int focusRingsInView(TableView& table);
// Whether a list shows the ring round the whole of it, as an empty list does.
bool focusRingAround(TableView& table);
