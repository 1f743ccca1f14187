/*
 * A table row for one payment gateway, built from its designer layout, that takes the settings'
 * action colours while selected. Tables obtain it through dequeue, which reuses a cell the table
 * kept under the shared identifier or else builds a new one.
 */
#include "account/CellPaymentMethods.h"

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "platform/IconSide.h"
#include "platform/TableView.h"
#include "ui_CellPaymentMethods.h"

const QString CellPaymentMethods::kReuseIdentifier = QStringLiteral("CellPaymentMethods");

CellPaymentMethods::CellPaymentMethods(QWidget* parent) : TableViewCell(kReuseIdentifier, parent) {
  // The generated ui object is local; only the two label pointers are kept after setupUi.
  Ui::CellPaymentMethods ui;
  ui.setupUi(this);
  lblTitle = ui.lblTitle;
  imgPic = ui.imgPic;
  lblTitle->setFont(PrefSetting::getFont(20));
  IconSide::align(lblTitle);
  // The chosen row stands out in the site's action colours, not the system's.
  AppSetting settings;
  QPalette p = palette();
  p.setColor(QPalette::Highlight, settings.getColor(QStringLiteral("clr_act_bg")));
  p.setColor(QPalette::HighlightedText, settings.getColor(QStringLiteral("clr_act_text")));
  setPalette(p);
}

CellPaymentMethods* CellPaymentMethods::dequeue(TableView* table) {
  // qobject_cast yields null when the table kept no cell or kept one of another class, and a new
  // cell is made in that case.
  if (auto* cell = qobject_cast<CellPaymentMethods*>(table->dequeueReusableCell(kReuseIdentifier))) return cell;
  return new CellPaymentMethods();
}

void CellPaymentMethods::setSelected(bool selected, bool animated) {
  TableViewCell::setSelected(selected, animated);
  // Selection only switches roles; the colours themselves went into the palette at construction.
  setBackgroundRole(selected ? QPalette::Highlight : QPalette::Base);
  lblTitle->setForegroundRole(selected ? QPalette::HighlightedText : QPalette::WindowText);
}
