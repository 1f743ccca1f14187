/*
 * Runs a phrase search through one LatestAdRequest and shows the reply in AdRows. startSearch
 * checks the phrase, records it in asked_ and asks for up to kMaxAds ads on page 1. received fills
 * the table and records that phrase in shown_. failed compares asked_ with shown_ to decide
 * whether the rows stay. A tapped row opens VCShowAD as someone else's ad, and the bar's send item
 * starts the new-ad flow.
 */
#include "browse/VCSearch.h"

#include "browse/BrowseLog.h"
#include "browse/SearchLook.h"
#include "browse/VCShowAD.h"
#include "core/AppSetting.h"
#include "core/BarStyle.h"
#include "core/NewAdEntry.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/DoneBar.h"
#include "platform/NavigationItem.h"
#include "ui_VCSearch.h"

VCSearch::VCSearch(QWidget* parent) : ViewController(parent) {
  // Both callbacks stop the busy indicator that startSearch started.
  search_.onAds = [this](std::vector<Json> ads) { received(std::move(ads)); };
  search_.onFailed = [this] { failed(); };
}

void VCSearch::loadView() {
  Ui::VCSearch ui;
  ui.setupUi(this);
  txt_search = ui.txt_search;
  table_view = ui.table_view;
  btn_search = ui.btn_search;
  loading = ui.loading;
  connect(btn_search, &QPushButton::clicked, this, &VCSearch::clickSearch);
  connect(txt_search, &QLineEdit::returnPressed, this, &VCSearch::startSearch);

  // Has no title: setAppreance styles it as the app-name item.
  btn_appname = new BarButtonItem(QString(), this);
  nav_btn_send = new BarButtonItem(QStringLiteral("ارسال آگهی"), this);
  nav_btn_send->setOnTriggered([this] { clickNewAD(); });
  navigationItem()->setLeftBarButtonItem(btn_appname);
  navigationItem()->setRightBarButtonItem(nav_btn_send);

  arr_ads.setTable(table_view);
  table_view->setDelegate(this);
}

void VCSearch::viewDidLoad() {
  setAppreance();
  PrefSetting().setAllFonts(this, 14);
  SearchLook::styleButton(btn_search);
  loading->setColor(AppSetting().getColor(QStringLiteral("clr_act_bg")));
  loading->stopAnimating();
  // Hidden until a search returns ads; hideRows hides it again.
  table_view->hide();
  setKeyboardDoneKey();
  m_ml_Dic().vcTranslate(this);
}

void VCSearch::setAppreance() {
  const BarStyle style;
  style.setScreenBarStyle(this);
  style.setItemStyle(nav_btn_send);
  style.setAppNameItem(btn_appname);
}

void VCSearch::setKeyboardDoneKey() {
  auto* bar = new DoneBar(txt_search);
  connect(bar, &DoneBar::done, this, &VCSearch::doneKeyboard);
}

void VCSearch::doneKeyboard() { startSearch(); }

void VCSearch::clickSearch() { startSearch(); }

void VCSearch::startSearch() {
  const QString phrase = txt_search->text();
  // Counted in UTF-16 units, blanks included.
  if (phrase.size() < kMinPhrase) {
    // With a two-unit phrase such as "ab", nothing is sent and the rows already shown stay as they
    // are.
    PrefSetting::showToast(QStringLiteral("عبارت کوتاه است"));
  } else {
    // The phrase goes as typed; no category and no main filter narrow it.
    asked_ = phrase;
    search_.send(
        AdListRequest{lm.getAdsURL(), lm.getAdsParms(QStringLiteral(""), QStringLiteral(""), phrase, 1, kMaxAds)});
    loading->startAnimating();
  }
  // Ends editing: the keyboard goes.
  txt_search->clearFocus();
}

void VCSearch::received(std::vector<Json> ads) {
  loading->stopAnimating();
  // An empty reply clears the rows and shown_, because no rows now belong to any phrase.
  if (ads.empty()) {
    hideRows();
    PrefSetting::showToast(QStringLiteral("چیزی پیدا نشد !"));
    return;
  }
  arr_ads.replace(std::move(ads));
  // A phrase counts as shown only after a non-empty reply; failed compares against this value.
  shown_ = asked_;
  table_view->show();
}

void VCSearch::failed() {
  loading->stopAnimating();
  qCInfo(lcBrowse) << "search failed";
  // The rows of another phrase would read as this one's results.
  if (asked_ != shown_) hideRows();
  // Not "nothing found": the site was not heard.
  PrefSetting::showToast(QStringLiteral("خطایی رخ داده است"));
}

void VCSearch::hideRows() {
  arr_ads.clear();
  shown_.clear();
  table_view->hide();
}

void VCSearch::didSelectRow(TableView* tableView, int row) {
  // A row that arr_ads does not hold is ignored.
  if (!arr_ads.has(row)) return;
  tableView->deselectRow(row);
  dic_selected_ad = arr_ads.at(row);
  performSegue(QStringLiteral("goShowAd"));
}

void VCSearch::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier == QLatin1String("goShowAd")) {
    if (auto* show = segue.destinationAs<VCShowAD>()) {
      show->setAD(dic_selected_ad);
      show->setMyAD(false);
    }
  } else if (segue.identifier == QLatin1String("goNewAD")) {
    // The category chooser in its new-ad use.
    segue.destination->setProperty("callType", 1);
  }
}

void VCSearch::clickNewAD() { NewAdEntry::goNewAD(navigationController()); }
