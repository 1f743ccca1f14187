#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "browse/AdRows.h"
#include "browse/LatestAdRequest.h"
#include "net/LinkMaker.h"
#include "platform/Json.h"
#include "platform/TableView.h"
#include "platform/TableViewDelegate.h"
#include "platform/ViewController.h"

class BarButtonItem;
class BusyIndicator;

// The search tab: ads whose title or text holds the phrase, in one list of up to 1000. Only the reply to the latest
// search is shown. A failed search of the phrase shown keeps its rows; of another phrase it hides them, so they never
// read as results of that phrase. It also leads to the new-ad road.
class VCSearch : public ViewController, public TableViewDelegate {
  Q_OBJECT
 public:
  explicit VCSearch(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void setAppreance();
  void setKeyboardDoneKey();
  void doneKeyboard();
  void clickSearch();
  // Checks the phrase and asks the site; a phrase under three characters is refused.
  void startSearch();
  void clickNewAD();

  void didSelectRow(TableView* tableView, int row) override;

  static constexpr int kMinPhrase = 3;
  static constexpr int kMaxAds = 1000;

  // Outlets.
  QLineEdit* txt_search = nullptr;
  TableView* table_view = nullptr;
  QPushButton* btn_search = nullptr;
  BusyIndicator* loading = nullptr;
  BarButtonItem* btn_appname = nullptr;
  BarButtonItem* nav_btn_send = nullptr;

 private:
  void received(std::vector<Json> ads);
  void failed();
  void hideRows();

  AdRows arr_ads;
  LatestAdRequest search_;
  Json dic_selected_ad;
  LinkMaker lm;
  // The phrase of the search under way, and the one whose rows are shown (empty for none).
  QString asked_;
  QString shown_;
};
