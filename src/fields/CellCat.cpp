/*
 * A category row built from its Ui layout. dequeue hands out a cell the table keeps under the same
 * identifier before it makes a new one.
 */
#include "fields/CellCat.h"

#include "core/PrefSetting.h"
#include "platform/IconSide.h"
#include "platform/ImageLoader.h"
#include "platform/TableView.h"
#include "ui_CellCat.h"

const QString CellCat::kReuseIdentifier = QStringLiteral("CellCat");

CellCat::CellCat(QWidget* parent) : TableViewCell(kReuseIdentifier, parent) {
  Ui::CellCat ui;
  ui.setupUi(this);
  lbl_title = ui.lbl_title;
  img = ui.img;
  PrefSetting().setAllFonts(lbl_title, 14);
  IconSide::align(lbl_title);
}

CellCat* CellCat::dequeue(TableView* table) {
  // qobject_cast yields null for a cell of another class, so that case also ends in a new cell.
  if (auto* cell = qobject_cast<CellCat*>(table->dequeueReusableCell(kReuseIdentifier))) return cell;
  return new CellCat();
}

// Any image load still running for the previous category is cancelled, so it cannot land in the
// reused row.
void CellCat::prepareForReuse() { ImageLoader::shared().cancel(img); }
