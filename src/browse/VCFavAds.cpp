/*
 * Lists the favourite ads from FavStore in one table through AdRows, with the top-level sold flag.
 * The table is refilled from the store each time the screen is about to appear. A tapped row's
 * record goes to VCShowAD, opened as not the user's own.
 */
#include "browse/VCFavAds.h"

#include "browse/FavStore.h"
#include "browse/VCShowAD.h"
#include "i18n/m_ml_Dic.h"
#include "ui_VCFavAds.h"

VCFavAds::VCFavAds(QWidget* parent) : ViewController(parent) {}

void VCFavAds::loadView() {
  Ui::VCFavAds ui;
  ui.setupUi(this);
  tableview = ui.tableview;
  tableview->setDelegate(this);
  // The top-level sold flag, no status, no pages.
  rows_.options.soldSource = CellAdsOptions::SoldSource::TopLevel;
  rows_.setTable(tableview);
  setTitle(QStringLiteral("علاقه مندی ها"));
}

void VCFavAds::viewDidLoad() { m_ml_Dic().vcTranslate(this); }

void VCFavAds::viewWillAppear(bool) { rows_.replace(FavStore().ads()); }

void VCFavAds::didSelectRow(TableView*, int row) {
  // A row the records do not hold is ignored.
  if (!rows_.has(row)) return;
  dic_selected_ad = rows_.at(row);
  performSegue(QStringLiteral("goShowAd"));
}

void VCFavAds::prepareForSegue(const Segue& segue, QObject*) {
  if (auto* show = segue.destinationAs<VCShowAD>(); show && segue.identifier == QLatin1String("goShowAd")) {
    show->setAD(dic_selected_ad);
    show->setMyAD(false);
  }
}
