/*
 * A choice row whose check label follows the cell's selection state; dequeue reuses cells kept
 * under the "CellMultiChoise" identifier.
 */
#include "fields/CellMultiChoise.h"

#include "core/PrefSetting.h"
#include "platform/TableView.h"
#include "ui_CellMultiChoise.h"

namespace {
const QString kIdentifier = QStringLiteral("CellMultiChoise");
}  // namespace

CellMultiChoise::CellMultiChoise(QWidget* parent) : TableViewCell(kIdentifier, parent) {
  Ui::CellMultiChoise ui;
  ui.setupUi(this);
  lbl_value = ui.lbl_value;
  lbl_check = ui.lbl_check;
  PrefSetting().setAllFonts(lbl_value, 15);
  // The check stays hidden until setSelected marks the row, so a new cell starts unchecked.
  lbl_check->setVisible(false);
}

CellMultiChoise* CellMultiChoise::dequeue(TableView* table) {
  if (auto* cell = qobject_cast<CellMultiChoise*>(table->dequeueReusableCell(kIdentifier))) return cell;
  return new CellMultiChoise();
}

void CellMultiChoise::setSelected(bool selected, bool animated) {
  // The base call comes first so the table's own selection state is kept; the check mark then
  // mirrors it.
  TableViewCell::setSelected(selected, animated);
  lbl_check->setVisible(selected);
}
