#pragma once

#include <QLabel>
#include <QPushButton>

#include "browse/AdPager.h"
#include "core/PrefSetting.h"
#include "net/LinkMaker.h"
#include "platform/Json.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"

class BarButtonItem;
class BusyIndicator;

// The home screen: the site's ads, 30 at a time, narrowed by the main filter (one custom field named by the settings)
// and the category filter, both kept between starts. It also styles the tab bar and the navigation bars, opens a tapped
// ad and leads to the new-ad road.
class VCAdsList : public ViewController, public TableViewDelegate {
  Q_OBJECT
 public:
  explicit VCAdsList(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void setAppreance();
  void prepareViewForFilters();
  // Reads both filters, shows them, and starts the list again when either changed since the last start.
  void prepareFilters();
  // The "filter" of the page request: the main-filter field unless it is "همه", the category unless all.
  Json MakeFilter() const;
  // Asks for the next page.
  void addNewAD();

  void didSelectRow(TableView* tableView, int row) override;

  void clickCat();
  void clickNewAD();
  void clickMainFilter();

  // Outlets.
  TableView* tbl_ads = nullptr;
  BusyIndicator* loading = nullptr;
  BarButtonItem* btn_appname = nullptr;
  BarButtonItem* btn_send = nullptr;
  QLabel* lblFilter = nullptr;
  QLabel* lblCat = nullptr;
  QPushButton* vMainFilter = nullptr;
  QPushButton* vCatFilter = nullptr;

  static constexpr int kPageSize = 30;

 private:
  // Follows a segue; false when it leads nowhere yet (its screen is not in the storyboard).
  bool follow(const char* identifier);
  void restart();

  QString str_selected_main_filter;
  QString str_selected_main_filter_old = QStringLiteral("N");
  int selected_main_filter_cat_id = 0;
  int selected_main_filter_cat_id_old = 0;
  Json dic_selected_ad;

  LinkMaker lm;
  PrefSetting prf;
  // The rows, paged; a restart drops the reply of a page still under way.
  AdPager pager_;
};
