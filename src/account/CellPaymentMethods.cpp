#include "account/CellPaymentMethods.h"

#include "core/PrefSetting.h"
#include "platform/TableView.h"
#include "ui_CellPaymentMethods.h"

const QString CellPaymentMethods::kReuseIdentifier = QStringLiteral("CellPaymentMethods");

CellPaymentMethods::CellPaymentMethods(QWidget* parent) : TableViewCell(kReuseIdentifier, parent) {
  Ui::CellPaymentMethods ui;
  ui.setupUi(this);
  lblTitle = ui.lblTitle;
  imgPic = ui.imgPic;
  lblTitle->setFont(PrefSetting::getFont(20));
}

CellPaymentMethods* CellPaymentMethods::dequeue(TableView* table) {
  if (auto* cell = qobject_cast<CellPaymentMethods*>(table->dequeueReusableCell(kReuseIdentifier))) return cell;
  return new CellPaymentMethods();
}

void CellPaymentMethods::setSelected(bool selected, bool animated) {
  TableViewCell::setSelected(selected, animated);
  setBackgroundRole(selected ? QPalette::Highlight : QPalette::Base);
  lblTitle->setForegroundRole(selected ? QPalette::HighlightedText : QPalette::WindowText);
}
