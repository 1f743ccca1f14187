/*
 * On load the screen fetches the site's settings and writes the featured and top-of-list prices
 * into the two button titles. A tap needs a stored login. It then builds a JSON request from the
 * ad id and the stored credentials and turns it into a payment link through the LinkMaker member
 * chosen by the button. The link is kept and "goPayment" is performed, and prepareForSegue passes
 * the link to the payment screen. ad_id must be set before any tap.
 */
#include "account/VCUpgrade.h"

#include "account/VCPeyment.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "i18n/m_ml_Dic.h"
#include "net/GetData.h"
#include "net/ParseData.h"
#include "platform/BusyIndicator.h"
#include "ui_VCUpgrade.h"

VCUpgrade::VCUpgrade(QWidget* parent) : ViewController(parent) {}

void VCUpgrade::loadView() {
  Ui::VCUpgrade ui;
  ui.setupUi(this);
  btn_vip = ui.btn_vip;
  btn_nardebam = ui.btn_nardebam;
  loading = ui.loading;
  connect(btn_vip, &QPushButton::clicked, this, [this] { click_vip(); });
  connect(btn_nardebam, &QPushButton::clicked, this, [this] { click_nardeban(); });
}

void VCUpgrade::viewDidLoad() {
  setTitle(QStringLiteral("ارتقای آگهی"));
  // The prices change on the site: the stored settings may be old.
  auto client = GetData::create();
  client->setGdata_delegate(this);
  client->get(LinkMaker().getSetting());
  loading->setColor(AppSetting().getColor(QStringLiteral("clr_act_bg")));
  loading->startAnimating();
  PrefSetting().setAllFonts(this, 17);
  m_ml_Dic().vcTranslate(this);
}

void VCUpgrade::onCompleteData(const QByteArray& data, const QString& str_data) {
  (void)data;
  const Json settings = ParseData().toDic(str_data);
  showPrice(btn_vip, QStringLiteral("آگهی ویژه %@ تومان"), settings, "sticky_price");
  showPrice(btn_nardebam, QStringLiteral("نردبان آگهی %@ تومان"), settings, "on_top");
  loading->stopAnimating();
}

// A failed fetch leaves the laid-out titles; only the spinner stops.
void VCUpgrade::onError(int code) {
  (void)code;
  loading->stopAnimating();
}

void VCUpgrade::showPrice(QPushButton* button, const QString& format, const Json& settings, const char* key) {
  const QString price = json::text(settings, key);
  if (price.isNull()) return;
  button->setText(m_ml_Dic::translated(format, price));
}

void VCUpgrade::goPaymentVIP() { goPayment(&LinkMaker::getPeymentVIP); }

void VCUpgrade::goPaymentNARD() { goPayment(&LinkMaker::getPeymentNARD); }

void VCUpgrade::goPayment(PromotionLink link) {
  if (!UserRecord::hasLogin()) {
    PrefSetting::showToast(QStringLiteral("لطفا با حساب کاربری خود وارد شوید"));
    return;
  }
  // The request is serialised to JSON text and given to the chosen member on a fresh LinkMaker,
  // for example getPeymentVIP for the featured button; the link is stored for prepareForSegue.
  str_link_payment_ = (LinkMaker().*link)(ParseData().dic2Json(promotionRequest()));
  performSegue(QStringLiteral("goPayment"));
}

Json VCUpgrade::promotionRequest() const {
  const Json user = UserRecord::load();
  // If ad_id was never set, the request carries id 0. A stored record {"username":"a","pass":null}
  // with ad 5 gives {"id":5,"username":"a"}, because null values are skipped.
  Json request = {{"id", ad_id_}};
  for (const char* key : {"username", "pass"})
    if (const Json* value = json::member(user, key); value && !value->is_null()) request[key] = *value;
  return request;
}

void VCUpgrade::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier != QLatin1String("goPayment")) return;
  if (auto* payment = segue.destinationAs<VCPeyment>()) payment->setStr_link_payment(str_link_payment_);
}
