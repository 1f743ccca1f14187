#pragma once

#include <QString>
#include <vector>

#include "net/GetDataDelegate.h"
#include "platform/Json.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "platform/ViewController.h"

class BusyIndicator;
class TableView;

// One level of the site's category tree on a screen of its own. The top level asks the site for the whole category
// list once; each deeper level is handed that list with the id of the category whose children it shows, and never asks
// again; a top level whose list failed asks again when it comes back on screen. The category browser and the category chooser are such levels; they differ in their rows and in what a
// category without children leads to.
class VCCatLevel : public ViewController, public GetDataDelegate, public TableViewDataSource, public TableViewDelegate {
  Q_OBJECT
 public:
  explicit VCCatLevel(QWidget* parent = nullptr);

  // Shows the level: at once from a handed-down list, else after the site's reply.
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // The entries of the list whose "parent" is the id, in list order. A category that names itself as its parent is
  // nobody's child, so walking down always ends; entries that are no objects are skipped.
  static std::vector<Json> perfromChilds(int parent, const std::vector<Json>& all);

  // The category whose children this level lists; 0 for the top level.
  int parentID() const { return parent_id; }
  void setParentID(int id) { parent_id = id; }
  // The whole category list; empty on a top level, which fetches it.
  const std::vector<Json>& arr_all() const { return all_; }
  void setArr_all(const std::vector<Json>& all) { all_ = all; }

  void onCompleteData(const QByteArray& data, const QString& str_data) override;
  void onError(int code) override;

  int numberOfRows(TableView* tableView) override;
  // Walks down to the children of the tapped category, or leads on from a category without children.
  void didSelectRow(TableView* tableView, int row) override;
  // Hands the list and the tapped category to the next level ("goItself").
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  BusyIndicator* loading = nullptr;

 protected:
  // The list and busy indicator of the concrete screen's layout, set in its loadView.
  void setOutlets(TableView* table, BusyIndicator* busy);
  // Entries the screen adds to the site's list when it arrives; to none when the reply is no list.
  virtual void completeList(std::vector<Json>& all) { (void)all; }
  // A category without children was tapped (selected_id and selected_title name it).
  virtual void chooseLeaf() = 0;
  // The next level is about to load; it already has the list and its parent.
  virtual void prepareLevel(VCCatLevel* next) { (void)next; }

  std::vector<Json> arr_child;
  int selected_id = 0;
  QString selected_title;

 private:
  void ask();
  void showLevel();
  void failed();

  TableView* table_ = nullptr;
  int parent_id = 0;
  std::vector<Json> all_;
  bool askAgain_ = false;
};
