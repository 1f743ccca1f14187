/*
 * Lists the ads of one category through AdPager, reading the sold mark from the ad's top-level
 * "sold" value. viewDidLoad uses cat_title_ for the title and starts the first page with cat_id_,
 * so both are set before the screen loads. The main filter is read once at load, and the id and
 * filter go into every page request. A tapped row opens its ad, and the search button passes the
 * category on to the filter screen.
 */
#include "browse/VCCatADList.h"

#include "browse/VCShowAD.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/IconFont.h"
#include "platform/TableView.h"
#include "ui_VCCatADList.h"

VCCatADList::VCCatADList(QWidget* parent)
    : ViewController(parent), pager_(kPageSize, [this](int page, int count) {
        // The id is sent as text together with the main filter read at load, so a later change of
        // the main filter reaches only a newly opened list.
        return AdListRequest{lm.getAdsURL(),
                             lm.getAdsParms(QString::number(cat_id_), str_main_filter, QString(), page, count)};
      }) {
  pager_.cellOptions().soldSource = CellAdsOptions::SoldSource::TopLevel;
  // Any failed page is reported to the user with a toast.
  pager_.onFailed = [] { PrefSetting::showToast(QStringLiteral("خطایی رخ داده است")); };
}

void VCCatADList::loadView() {
  Ui::VCCatADList ui;
  ui.setupUi(this);
  tableview = ui.tableview;
  loading = ui.loading;
  tableview->setDelegate(this);
  pager_.attach(tableview, loading);
  // An icon: a worded button would run into a long category name in the bar.
  btn_filter = new BarButtonItem(IconFont::glyph(QStringLiteral("search")), this);
  btn_filter->setFont(IconFont::font(20));
  btn_filter->setOnTriggered([this] { performSegue(QStringLiteral("goFilter")); });
  navigationItem()->setRightBarButtonItem(btn_filter);
}

void VCCatADList::viewDidLoad() {
  setTitle(cat_title_);
  str_main_filter = PrefSetting().selectedMainFilter();
  // Comes after the main filter is read, since the first request uses it.
  pager_.restart();
  loading->setColor(AppSetting().getColor(QStringLiteral("clr_act_bg")));
  m_ml_Dic().vcTranslate(this);
}

void VCCatADList::addNewAD() { pager_.nextPage(); }

void VCCatADList::didSelectRow(TableView* tableView, int row) {
  if (!pager_.rows().has(row)) return;
  tableView->deselectRow(row);
  dic_selected_ad = pager_.rows().at(row);
  performSegue(QStringLiteral("goShowAd"));
}

void VCCatADList::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier == QLatin1String("goShowAd")) {
    if (auto* show = segue.destinationAs<VCShowAD>()) {
      show->setAD(dic_selected_ad);
      show->setMyAD(false);
    }
  } else if (segue.identifier == QLatin1String("goFilter")) {
    // The advanced search is not built yet; it will read its inputs by these names.
    segue.destination->setProperty("selectedCatID", cat_id_);
    segue.destination->setProperty("selectedCatTitle", cat_title_);
  }
}
