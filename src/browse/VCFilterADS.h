#pragma once

#include "browse/AdPager.h"
#include "net/LinkMaker.h"
#include "platform/Json.h"
#include "platform/TableView.h"
#include "platform/TableViewDelegate.h"
#include "platform/ViewController.h"

class BusyIndicator;

// The ads that match an advanced-search filter, 30 at a time.
class VCFilterADS : public ViewController, public TableViewDelegate {
  Q_OBJECT
 public:
  explicit VCFilterADS(QWidget* parent = nullptr);

  // The "filter" sent with every page; set before the screen loads.
  void setDicFilter(const Json& filter) { dicFilter = filter; }
  const Json& getDicFilter() const { return dicFilter; }

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void setAppreance();
  void prepareFilters();
  // Asks for the next page.
  void addNewAD();

  void didSelectRow(TableView* tableView, int row) override;

  static constexpr int kPageSize = 30;

  // Outlets.
  TableView* tbl_ads = nullptr;
  BusyIndicator* loading = nullptr;

 private:
  Json dicFilter = Json::object();
  Json dic_selected_ad;
  LinkMaker lm;
  AdPager pager_;
};
