#include "browse/VCMyAds.h"

#include "browse/VCShowAD.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "i18n/m_ml_Dic.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/TableView.h"
#include "ui_VCMyAds.h"

VCMyAds::VCMyAds(QWidget* parent) : ViewController(parent) {
  arr_ads.options.soldSource = CellAdsOptions::SoldSource::TopLevel;
  arr_ads.options.showStatus = true;
  request_.onAds = [this](std::vector<Json> ads) { arr_ads.replace(std::move(ads)); };
  // The rows shown stay: an empty list would read as "you have no ads".
  request_.onFailed = [] { PrefSetting::showToast(QStringLiteral("خطایی رخ داده است")); };
}

void VCMyAds::loadView() {
  Ui::VCMyAds ui;
  ui.setupUi(this);
  table_v = ui.table_v;
  table_v->setDelegate(this);
  arr_ads.setTable(table_v);
}

void VCMyAds::viewDidLoad() {
  setTitle(QStringLiteral("آگهی های من"));
  m_ml_Dic().vcTranslate(this);
}

void VCMyAds::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // The site wants the whole record back, "pass" included, as login gave it.
  const Json user = UserRecord::load();
  if (!user.is_object()) return;
  request_.send(AdListRequest{LinkMaker().getUserADS(ParseData().dic2Json(user)), QString()});
}

void VCMyAds::didSelectRow(TableView* tableView, int row) {
  if (!arr_ads.has(row)) return;
  tableView->deselectRow(row);
  dic_selected_ad = arr_ads.at(row);
  performSegue(QStringLiteral("goShowAd"));
}

void VCMyAds::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier != QLatin1String("goShowAd")) return;
  if (auto* show = segue.destinationAs<VCShowAD>()) {
    show->setAD(dic_selected_ad);
    // The only list whose ads open with the owner's edit, sold and delete buttons.
    show->setMyAD(true);
  }
}
