/*
 * Lists the gateways from the settings in a table that this screen both feeds and answers, and
 * records the method key of the tapped row. On pay it pushes the payment screen, passing the order
 * id, that key and the return target. The choice is cleared on every load, so pay refuses until a
 * row is tapped. The back button leaves the stack the same way a handed-off payment does, through
 * VCPeyment::returnFromPayment.
 */
#include "account/VCOrderDetail.h"

#include "account/CellPaymentMethods.h"
#include "account/VCPeyment.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "ui_VCOrderDetail.h"

VCOrderDetail::VCOrderDetail(QWidget* parent) : ViewController(parent) {}

void VCOrderDetail::loadView() {
  Ui::VCOrderDetail ui;
  ui.setupUi(this);
  tableV = ui.tableV;
  btn_pay = ui.btn_pay;
  btn_back = ui.btn_back;
  tableV->setRowHeight(CellPaymentMethods::kRowHeight);
  // The table asks this screen for its rows and cells and reports taps to it. Both roles are set
  // here, before viewDidLoad's reloadData asks for rows.
  tableV->setDataSource(this);
  tableV->setDelegate(this);
  connect(btn_pay, &QPushButton::clicked, this, [this] { clickPay(); });
  connect(btn_back, &QPushButton::clicked, this, [this] { clickPayBack(); });
}

void VCOrderDetail::viewDidLoad() {
  // The ad is posted already: going back to its form would only post it again.
  navigationItem()->setHidesBackButton(true);
  setTitle(QStringLiteral("پرداخت"));
  // The gateways are read again on each load. An empty list gives an empty table, and pay then
  // always refuses.
  arr_pay_methods = AppSetting().getPaymentMethods();
  str_selected_method.clear();
  PrefSetting().setAllFonts(this, 17);
  m_ml_Dic().vcTranslate(this);
  tableV->reloadData();
}

int VCOrderDetail::numberOfRows(TableView* tableView) {
  (void)tableView;
  return int(arr_pay_methods.size());
}

TableViewCell* VCOrderDetail::cellForRow(TableView* tableView, int row) {
  auto* cell = CellPaymentMethods::dequeue(tableView);
  // The rows come after the screen was translated.
  cell->lblTitle->setText(m_ml_Dic::translated(Translate(json::text(arr_pay_methods[size_t(row)], "title"))));
  return cell;
}

void VCOrderDetail::didSelectRow(TableView* tableView, int row) {
  (void)tableView;
  // A row outside the list is ignored, and the previous choice stands.
  if (row < 0 || row >= int(arr_pay_methods.size())) return;
  // The key, not the shown title, is what the payment screen puts into the payment link.
  str_selected_method = json::text(arr_pay_methods[size_t(row)], "method_key");
}

void VCOrderDetail::clickPay() {
  if (str_selected_method.isEmpty()) {
    PrefSetting::showToast(QStringLiteral("لطفا یک روش پرداخت را انتخاب کنید"));
    return;
  }
  performSegue(QStringLiteral("goPayment"));
}

// returnTo_ may be null or no longer on the stack; returnFromPayment then pops to the root.
void VCOrderDetail::clickPayBack() { VCPeyment::returnFromPayment(navigationController(), returnTo_); }

// The matches are exact and case-sensitive: "PayPal" is returned unchanged.
QString VCOrderDetail::Translate(const QString& title) {
  if (title == QLatin1String("zarinpal")) return QStringLiteral("درگاه ذرین پال");
  if (title == QLatin1String("paypal")) return QStringLiteral("پی پال");
  if (title == QLatin1String("bank-transfer")) return QStringLiteral("واریز به حساب");
  return title;
}

void VCOrderDetail::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier != QLatin1String("goPayment")) return;
  if (auto* payment = segue.destinationAs<VCPeyment>()) {
    // The order id travels as text; the default 0, when none was set, becomes "0".
    payment->setStr_order_id(QString::number(order_id_));
    payment->setStr_payment_method(str_selected_method);
    // The payment screen keeps its own guarded pointer, so a target closed in the meantime falls
    // back to the root there as well.
    payment->setReturnTo(returnTo_);
  }
}
