#include "browse/VCAdsList.h"

#include "browse/VCShowAD.h"
#include "core/AppSetting.h"
#include "core/BarStyle.h"
#include "core/NewAdEntry.h"
#include "core/PrefSetting.h"
#include "i18n/DicSession.h"
#include "i18n/m_ml_Dic.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/DelayedCall.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/StylingBatch.h"
#include "platform/TabBarController.h"
#include "platform/WebViewPool.h"
#include "ui_VCAdsList.h"

namespace {

const QString kMainFilterKey = QStringLiteral("selected_main_filter");
const QString kCategoryKey = QStringLiteral("selected__main_filter_cat");

bool isAllCategories(int id) { return id == 0 || id == -1; }

}  // namespace

VCAdsList::VCAdsList(QWidget* parent)
    : ViewController(parent), pager_(kPageSize, [this](int page, int count) {
        return AdListRequest{lm.getFilterADURL(), lm.getFilterADParms(MakeFilter(), page, count)};
      }) {
  pager_.cellOptions().soldSource = CellAdsOptions::SoldSource::Meta;
  // No reply, or one that is no list of ads: the user is told why nothing more comes.
  pager_.onFailed = [] { PrefSetting::showToast(QStringLiteral("خطایی رخ داده است")); };
}

void VCAdsList::loadView() {
  Ui::VCAdsList ui;
  ui.setupUi(this);
  tbl_ads = ui.tbl_ads;
  loading = ui.loading;
  lblFilter = ui.lblFilter;
  lblCat = ui.lblCat;
  vMainFilter = ui.vMainFilter;
  vCatFilter = ui.vCatFilter;
  // The bars take the taps on their labels.
  lblFilter->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblCat->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(vMainFilter, &QPushButton::clicked, this, &VCAdsList::clickMainFilter);
  connect(vCatFilter, &QPushButton::clicked, this, &VCAdsList::clickCat);

  btn_appname = new BarButtonItem(QString(), this);
  btn_send = new BarButtonItem(QStringLiteral("ارسال آگهی"), this);
  btn_send->setOnTriggered([this] { clickNewAD(); });
  navigationItem()->setLeftBarButtonItem(btn_appname);
  navigationItem()->setRightBarButtonItem(btn_send);

  pager_.attach(tbl_ads, loading);
  tbl_ads->setDelegate(this);
}

void VCAdsList::viewDidLoad() {
  str_selected_main_filter_old = QStringLiteral("N");
  setAppreance();
  // The web engine of the ad page starts while the user reads the list, not once a row is tapped.
  DelayedCall::after(this, 2000, [] { WebViewPool::warmUp(); });
}

void VCAdsList::setAppreance() {
  // Each bar restyles once for all the colours, fonts and titles below.
  const StylingBatch batch;
  AppSetting settings;
  prepareViewForFilters();
  prf.setAllFonts(lblFilter, 12);
  prf.setAllFonts(lblCat, 12);
  loading->setColor(settings.getColor(QStringLiteral("clr_act_bg")));

  if (TabBarController* tabs = tabBarController()) {
    tabs->tabBar()->setBackgroundColor(settings.getColor(QStringLiteral("clr_tab_bg")));
    tabs->tabBar()->setTintColor(settings.getColor(QStringLiteral("clr_tab_text")));
    m_ml_Dic dic;
    const DicSession session;
    for (ViewController* screen : tabs->viewControllers()) {
      screen->tabBarItem()->setTitle(dic.textTranslate(screen->tabBarItem()->title()));
      screen->tabBarItem()->setFont(PrefSetting::getFont(10));
    }
  }
  const BarStyle style;
  style.setScreenBarStyle(this);
  style.setItemStyle(btn_send);
  style.setAppNameItem(btn_appname);
  style.setTabBarStyle(this);
  style.setNavigationStyle(this);
}

void VCAdsList::prepareViewForFilters() {
  AppSetting settings;
  const Json mainFlag = settings.getValue(QStringLiteral("mainpage_filter_display"));
  const Json catFlag = settings.getValue(QStringLiteral("mainpage_category_filter_display"));
  const bool main = json::truth(&mainFlag);
  const bool cat = json::truth(&catFlag);
  // The bars share one row: a bar alone takes the whole width, and with none the table takes their place.
  vMainFilter->setVisible(main);
  vCatFilter->setVisible(cat);
}

void VCAdsList::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  AppSetting settings;
  // Each prompt comes once per install; one that leads nowhere yet lets the list load.
  if (settings.showMainFilterFirst() && follow("goSelectMainFilter")) return;
  // The category prompt is used up only when the chooser is there to open.
  if (Storyboard::main().hasScreen(QStringLiteral("VCSelectCat")) && settings.showCatFilterFirst() &&
      follow("goSelectCatFilter"))
    return;
  prepareFilters();
  m_ml_Dic().vcTranslate(this);
}

void VCAdsList::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // The list takes the keys, not the first bar button.
  tbl_ads->setFocus();
}

bool VCAdsList::follow(const char* identifier) {
  return Storyboard::main().performSegue(this, QString::fromLatin1(identifier));
}

void VCAdsList::prepareFilters() {
  AppSetting settings;
  str_selected_main_filter = prf.selectedMainFilter();
  // The two differ only while no choice is stored: the list then stores "all" as the choice.
  if (prf.ReadKey(kMainFilterKey) != str_selected_main_filter) prf.WriteKey(kMainFilterKey, str_selected_main_filter);
  setTitle(str_selected_main_filter);
  const Json filterTitle = settings.getMainFilterTitle();
  // The parts are looked up apart: the dictionary holds the field's name and "همه", never the two together.
  lblFilter->setText(QStringLiteral("%1 : %2").arg(m_ml_Dic::translated(json::text(&filterTitle)),
                                                   m_ml_Dic::translated(str_selected_main_filter)));

  const Json choice = prf.ReadDicKey(kCategoryKey);
  selected_main_filter_cat_id = json::number(choice, "id");
  if (!isAllCategories(selected_main_filter_cat_id))
    lblCat->setText(QStringLiteral("دسته : %1").arg(json::text(choice, "title")));
  else
    lblCat->setText(QStringLiteral("همه دستهها"));

  if (str_selected_main_filter == str_selected_main_filter_old &&
      selected_main_filter_cat_id == selected_main_filter_cat_id_old)
    return;
  restart();
}

void VCAdsList::restart() {
  str_selected_main_filter_old = str_selected_main_filter;
  selected_main_filter_cat_id_old = selected_main_filter_cat_id;
  pager_.restart();
}

Json VCAdsList::MakeFilter() const {
  Json filter = Json::object();
  const Json name = AppSetting().getMainFilterName();
  const QString field = json::text(&name);
  // Without a main-filter field in the settings there is nothing to narrow by.
  if (str_selected_main_filter != PrefSetting::allMainFilter() && !field.isEmpty())
    filter[ss(field)] = ss(str_selected_main_filter);
  if (!isAllCategories(selected_main_filter_cat_id)) filter["category"] = selected_main_filter_cat_id;
  return filter;
}

void VCAdsList::addNewAD() { pager_.nextPage(); }

void VCAdsList::didSelectRow(TableView* tableView, int row) {
  if (!pager_.rows().has(row)) return;
  tableView->deselectRow(row);
  dic_selected_ad = pager_.rows().at(row);
  performSegue(QStringLiteral("goShowAd"));
}

void VCAdsList::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier == QLatin1String("goShowAd")) {
    if (auto* show = segue.destinationAs<VCShowAD>()) {
      show->setAD(dic_selected_ad);
      show->setMyAD(false);
    }
  } else if (segue.identifier == QLatin1String("goSelectCatFilter")) {
    // The category chooser in its filter use: it stores the choice and comes back here.
    segue.destination->setProperty("callType", 2);
  }
}

void VCAdsList::clickCat() { performSegue(QStringLiteral("goSelectCatFilter")); }

void VCAdsList::clickNewAD() { NewAdEntry::goNewAD(navigationController()); }

void VCAdsList::clickMainFilter() { performSegue(QStringLiteral("goSelectMainFilter")); }
