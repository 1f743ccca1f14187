#pragma once

#include "browse/AdRows.h"
#include "browse/LatestAdRequest.h"
#include "platform/Json.h"
#include "platform/TableViewDelegate.h"
#include "platform/ViewController.h"

class TableView;

// The signed-in user's own ads with their publication status, asked anew each time the screen is about to appear,
// so an ad marked sold or deleted on its page shows as the site now has it. A tapped ad opens in the owner's view.
class VCMyAds : public ViewController, public TableViewDelegate {
  Q_OBJECT
 public:
  explicit VCMyAds(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void didSelectRow(TableView* tableView, int row) override;

  TableView* table_v = nullptr;

 private:
  Json dic_selected_ad;
  AdRows arr_ads;
  LatestAdRequest request_;
};
