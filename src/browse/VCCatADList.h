#pragma once

#include <QString>

#include "browse/AdPager.h"
#include "net/LinkMaker.h"
#include "platform/Json.h"
#include "platform/TableViewDelegate.h"
#include "platform/ViewController.h"

class BarButtonItem;
class BusyIndicator;
class TableView;

// The ads of one category, 10 at a time, narrowed by the main list's main filter as it was when the list opened. It
// opens a tapped ad and the advanced search of its category.
class VCCatADList : public ViewController, public TableViewDelegate {
  Q_OBJECT
 public:
  explicit VCCatADList(QWidget* parent = nullptr);

  int cat_id() const { return cat_id_; }
  void setCat_id(int id) { cat_id_ = id; }
  QString cat_title() const { return cat_title_; }
  void setCat_title(const QString& title) { cat_title_ = title; }

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  // Asks for the next page.
  void addNewAD();
  void didSelectRow(TableView* tableView, int row) override;

  TableView* tableview = nullptr;
  BusyIndicator* loading = nullptr;
  // Leads to the advanced search of the category.
  BarButtonItem* btn_filter = nullptr;

  static constexpr int kPageSize = 10;

 private:
  int cat_id_ = 0;
  QString cat_title_;
  QString str_main_filter;
  Json dic_selected_ad;

  LinkMaker lm;
  AdPager pager_;
};
