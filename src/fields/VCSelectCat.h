#pragma once

#include "core/FieldDef.h"
#include "fields/VCCatLevel.h"

// The category chooser, one level of the tree per screen. Its opener sets the use: the category of a new ad (the
// chosen category's ad form opens) or the category filter of the main ad list (the choice is stored and the list shown
// again). When the site charges per category, every row also shows the category's price.
class VCSelectCat : public VCCatLevel {
  Q_OBJECT
  // Openers in other folders set it by name, before the screen loads.
  Q_PROPERTY(int callType READ callType WRITE setCallType)
 public:
  // What the choice is for; 0, when an opener sets nothing, counts as a new ad.
  enum CallType { kNewAD = 1, kMainFilter = 2 };

  explicit VCSelectCat(QWidget* parent = nullptr);

  int callType() const { return callType_; }
  void setCallType(int type) { callType_ = type; }

  void loadView() override;
  void viewDidLoad() override;
  TableViewCell* cellForRow(TableView* tableView, int row) override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  // Opens the ad form of the chosen category; a category without a form is refused with a toast.
  void goNewAD();
  // Stores the chosen category as the main list's filter and goes back to the list.
  void goChangeMainFilter(const QString& title, int cid);

  TableView* table_cat = nullptr;

 protected:
  void completeList(std::vector<Json>& all) override;
  void chooseLeaf() override;
  void prepareLevel(VCCatLevel* next) override;

 private:
  QString rowText(const Json& entry) const;

  int callType_ = 0;
  FieldDefs arr_fields;
  // "price_per_cat" of the settings: category id in decimal -> price; null when the site has none.
  Json cat_price;
  bool cat_price_enabled = false;
};
