#pragma once

#include "fields/VCCatLevel.h"

class BarButtonItem;

// The category browser: one level of the site's category tree per screen, each row with the category's icon and name.
// A category with children opens the next level; one without opens its ad list.
class VCCat : public VCCatLevel {
  Q_OBJECT
 public:
  explicit VCCat(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;
  TableViewCell* cellForRow(TableView* tableView, int row) override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  // Colours the busy indicator and the bars from the settings.
  void setAppreance();

  TableView* tbl_cats = nullptr;
  BarButtonItem* btn_appname = nullptr;

 protected:
  void chooseLeaf() override;
};
