/*
 * Shows the ads that match the filter given to setDicFilter, paged through AdPager with the sold
 * flag read from the meta. viewDidLoad starts the first page with restart, and addNewAD asks for
 * each later one. A tapped row's record goes to VCShowAD, opened as not the user's own.
 */
#include "browse/VCFilterADS.h"

#include "browse/VCShowAD.h"
#include "core/AppSetting.h"
#include "core/BarStyle.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/BusyIndicator.h"
#include "ui_VCFilterADS.h"

VCFilterADS::VCFilterADS(QWidget* parent)
    : ViewController(parent), pager_(kPageSize, [this](int page, int count) {
        return AdListRequest{lm.getFilterADURL(), lm.getFilterADParms(dicFilter, page, count)};
      }) {
  pager_.cellOptions().soldSource = CellAdsOptions::SoldSource::Meta;
  // The page is asked for again when the user next reaches the end; until then they know why nothing came.
  pager_.onFailed = [] { PrefSetting::showToast(QStringLiteral("خطایی رخ داده است")); };
}

void VCFilterADS::loadView() {
  Ui::VCFilterADS ui;
  ui.setupUi(this);
  tbl_ads = ui.tbl_ads;
  loading = ui.loading;
  pager_.attach(tbl_ads, loading);
  tbl_ads->setDelegate(this);
}

void VCFilterADS::viewDidLoad() {
  setAppreance();
  prepareFilters();
  m_ml_Dic().vcTranslate(this);
}

void VCFilterADS::setAppreance() {
  loading->setColor(AppSetting().getColor(QStringLiteral("clr_act_bg")));
  BarStyle().setScreenBarStyle(this);
}

void VCFilterADS::prepareFilters() { pager_.restart(); }

void VCFilterADS::addNewAD() { pager_.nextPage(); }

void VCFilterADS::didSelectRow(TableView* tableView, int row) {
  // A row the pager's records do not hold does nothing.
  if (!pager_.rows().has(row)) return;
  tableView->deselectRow(row);
  dic_selected_ad = pager_.rows().at(row);
  performSegue(QStringLiteral("goShowAd"));
}

void VCFilterADS::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier != QLatin1String("goShowAd")) return;
  if (auto* show = segue.destinationAs<VCShowAD>()) {
    show->setAD(dic_selected_ad);
    show->setMyAD(false);
  }
}
