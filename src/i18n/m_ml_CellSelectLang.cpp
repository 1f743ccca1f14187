/*
 * Builds the language row from its generated form, keeps its title and icon labels, and aligns the
 * title through IconSide.
 */
#include "i18n/m_ml_CellSelectLang.h"

#include <QLabel>

#include "platform/IconSide.h"
#include "ui_m_ml_CellSelectLang.h"

const QString m_ml_CellSelectLang::kReuseIdentifier = QStringLiteral("m-ml-CellSelectLang");

m_ml_CellSelectLang::m_ml_CellSelectLang(QWidget* parent) : TableViewCell(kReuseIdentifier, parent) {
  Ui::m_ml_CellSelectLang ui;
  ui.setupUi(this);
  lbl = ui.lbl;
  img = ui.img;
  IconSide::align(lbl);
}
