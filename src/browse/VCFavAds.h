#pragma once

#include "browse/AdRows.h"
#include "platform/Json.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"

// The ads the user marked as favourites on their pages, as they were when marked, oldest first; a tapped one opens
// its page with the stored record. Read again each time the screen appears.
class VCFavAds : public ViewController, public TableViewDelegate {
  Q_OBJECT
 public:
  explicit VCFavAds(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void didSelectRow(TableView* tableView, int row) override;

  // Outlet.
  TableView* tableview = nullptr;

 private:
  AdRows rows_;
  Json dic_selected_ad;
};
