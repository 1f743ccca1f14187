/*
 * Builds one screen of the category chooser and acts on the leaf the user picks. viewDidLoad reads
 * the per-category prices before the base class loads the level, so each row's title can carry its
 * price. In the main-filter use, an extra row with id -1 joins the list, and a leaf choice is
 * stored as the filter before the chooser pops to the root. Any other use opens the ad form
 * through the "goNewCustom" segue, which receives the title, id and fields as properties. Each
 * deeper level is given the same call type.
 */
#include "fields/VCSelectCat.h"

#include <QVariant>

#include "core/AdForms.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "fields/CellCat.h"
#include "i18n/m_ml_Dic.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "ui_VCSelectCat.h"

namespace {

const QString kAllCategories = QStringLiteral("همه دستهها");

}  // namespace

VCSelectCat::VCSelectCat(QWidget* parent) : VCCatLevel(parent) {}

void VCSelectCat::loadView() {
  Ui::VCSelectCat ui;
  ui.setupUi(this);
  table_cat = ui.table_cat;
  setOutlets(table_cat, ui.loading);
}

void VCSelectCat::viewDidLoad() {
  // Prices first: the level's rows show them.
  AppSetting settings;
  cat_price = settings.categoryPrices();
  // Prices show only when charging is on and the price scheme is 2; otherwise rows show plain
  // names.
  cat_price_enabled = settings.chargeEnabled() && settings.priceScheme() == 2;
  loading->setColor(settings.getColor(QStringLiteral("clr_act_bg")));
  VCCatLevel::viewDidLoad();
  PrefSetting().setAllFonts(this, 14);
  m_ml_Dic().vcTranslate(this);
}

void VCSelectCat::completeList(std::vector<Json>& all) {
  // Only the main-filter use gets this row, with cat_ID -1 and parent 0, so a new ad can never
  // pick it.
  if (callType_ == kMainFilter) all.push_back({{"cat_ID", -1}, {"parent", 0}, {"name", ss(kAllCategories)}});
}

TableViewCell* VCSelectCat::cellForRow(TableView* tableView, int row) {
  CellCat* cell = CellCat::dequeue(tableView);
  cell->lbl_title->setText(rowText(arr_child[size_t(row)]));
  m_ml_Dic().viewTranslater(cell->lbl_title);
  return cell;
}

QString VCSelectCat::rowText(const Json& entry) const {
  const QString name = json::text(entry, "name");
  if (!cat_price_enabled) return name;
  const Json* price =
      cat_price.is_object() ? json::member(cat_price, std::to_string(json::number(entry, "cat_ID")).c_str()) : nullptr;
  const QString priceText =
      json::number(price) != 0 ? QStringLiteral("%1 تومان").arg(json::text(price)) : QStringLiteral("رایگان");
  // For example, the name, two spaces, then the price text in brackets.
  return QStringLiteral("%1  (%2)").arg(name, priceText);
}

void VCSelectCat::chooseLeaf() {
  // Any call type other than kMainFilter, including the unset 0, opens the ad form.
  if (callType_ == kMainFilter)
    goChangeMainFilter(selected_title, selected_id);
  else
    goNewAD();
}

void VCSelectCat::goNewAD() {
  const auto form = AdForms().getFieldsForInsert(selected_id);
  // Without a form the screen stays put and only the toast shows.
  if (!form) {
    PrefSetting::showToast(QStringLiteral("خطا - فرم آگهی ثبت نشده است"));
    return;
  }
  // An empty form is a form too.
  arr_fields = *form;
  performSegue(QStringLiteral("goNewCustom"));
}

void VCSelectCat::goChangeMainFilter(const QString& title, int cid) {
  Json choice = {{"id", cid}};
  // A null title leaves "title" out of the stored choice, but an empty one is stored.
  if (!title.isNull()) choice["title"] = ss(title);
  PrefSetting().WriteDicKey(QStringLiteral("selected__main_filter_cat"), choice);
  // Without a navigation controller the choice is still stored; only the pop is skipped.
  if (NavigationController* nav = navigationController()) nav->popToRootViewController(true);
}

void VCSelectCat::prepareLevel(VCCatLevel* next) {
  // A next level of another class gets no call type.
  if (auto* chooser = qobject_cast<VCSelectCat*>(next)) chooser->setCallType(callType_);
}

void VCSelectCat::prepareForSegue(const Segue& segue, QObject* sender) {
  if (segue.identifier == QLatin1String("goNewCustom")) {
    // The ad form lives in a folder above this one: it reads its inputs by name.
    segue.destination->setProperty("str_cat_title", selected_title);
    segue.destination->setProperty("cat_id", selected_id);
    segue.destination->setProperty("arr_fields", QVariant::fromValue(arr_fields));
    return;
  }
  VCCatLevel::prepareForSegue(segue, sender);
}
