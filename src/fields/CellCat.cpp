#include "fields/CellCat.h"

#include <QApplication>

#include "core/PrefSetting.h"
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
  // Every name on the icon's side, whatever its script: a site's Persian names in an English interface too.
  lbl_title->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                          (QApplication::isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
}

CellCat* CellCat::dequeue(TableView* table) {
  if (auto* cell = qobject_cast<CellCat*>(table->dequeueReusableCell(kReuseIdentifier))) return cell;
  return new CellCat();
}

void CellCat::prepareForReuse() { ImageLoader::shared().cancel(img); }
