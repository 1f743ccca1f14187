/*
 * Shows one level of the category tree on top of VCCatLevel. Rows come from arr_child, each with
 * its icon and name. A leaf choice follows "goCatADList" and passes selected_id and selected_title
 * to the ad list, while other segues go to VCCatLevel.
 */
#include "browse/VCCat.h"

#include "browse/VCCatADList.h"
#include "core/AppSetting.h"
#include "core/BarStyle.h"
#include "fields/CellCat.h"
#include "i18n/m_ml_Dic.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/ImageLoader.h"
#include "platform/TableView.h"
#include "ui_VCCat.h"

VCCat::VCCat(QWidget* parent) : VCCatLevel(parent) {}

void VCCat::loadView() {
  Ui::VCCat ui;
  ui.setupUi(this);
  tbl_cats = ui.tbl_cats;
  setOutlets(tbl_cats, ui.loading);
  // Made on every level so that setAppreance can style it; only the top level puts it in the bar.
  btn_appname = new BarButtonItem(QString(), this);
  // Deeper levels keep the way back there.
  if (arr_all().empty()) navigationItem()->setLeftBarButtonItem(btn_appname);
}

void VCCat::viewDidLoad() {
  VCCatLevel::viewDidLoad();
  setAppreance();
  m_ml_Dic().vcTranslate(this);
}

void VCCat::setAppreance() {
  AppSetting settings;
  loading->setColor(settings.getColor(QStringLiteral("clr_act_bg")));
  const BarStyle style;
  style.setScreenBarStyle(this);
  style.setAppNameItem(btn_appname);
  style.setTabBarStyle(this);
  style.setNavigationStyle(this);
}

TableViewCell* VCCat::cellForRow(TableView* tableView, int row) {
  CellCat* cell = CellCat::dequeue(tableView);
  // Expects row to be within arr_child.
  const Json& entry = arr_child[size_t(row)];
  ImageLoader::shared().setImage(cell->img, json::text(entry, "icon"), QStringLiteral("placeholder.png"));
  cell->lbl_title->setText(json::text(entry, "name"));
  // Category names go through the dictionary like any other label text.
  m_ml_Dic().viewTranslater(cell->lbl_title);
  return cell;
}

// Called for a category without children.
void VCCat::chooseLeaf() { performSegue(QStringLiteral("goCatADList")); }

void VCCat::prepareForSegue(const Segue& segue, QObject* sender) {
  if (segue.identifier == QLatin1String("goCatADList")) {
    if (auto* list = segue.destinationAs<VCCatADList>()) {
      list->setCat_title(selected_title);
      list->setCat_id(selected_id);
    }
    // Handled here alone; VCCatLevel is not asked.
    return;
  }
  VCCatLevel::prepareForSegue(segue, sender);
}
