#include "browse/VCCat.h"

#include <QApplication>

#include "browse/VCCatADList.h"
#include "core/AppSetting.h"
#include "core/BarStyle.h"
#include "core/PrefSetting.h"
#include "fields/CellCat.h"
#include "i18n/m_ml_Dic.h"
#include "platform/BarButtonAppearance.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/ImageLoader.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "ui_VCCat.h"

VCCat::VCCat(QWidget* parent) : VCCatLevel(parent) {}

void VCCat::loadView() {
  Ui::VCCat ui;
  ui.setupUi(this);
  tbl_cats = ui.tbl_cats;
  setOutlets(tbl_cats, ui.loading);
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
  const QColor actText = settings.getColor(QStringLiteral("clr_act_text"));
  if (NavigationController* nav = navigationController())
    nav->navigationBar()->setTitleTextAttributes(actText, PrefSetting::getFont(19));
  const QFont itemFont = PrefSetting::getFont(15);
  BarButtonAppearance::shared().setColor(actText);
  BarButtonAppearance::shared().setFont(itemFont);
  const QString appName = QApplication::applicationDisplayName();
  btn_appname->setTitle(appName.isEmpty() ? QCoreApplication::applicationName() : appName);
  btn_appname->setTitleTextAttributes(actText, itemFont);
  BarStyle().setTabBarStyle(this);
  BarStyle().setNavigationStyle(this);
}

TableViewCell* VCCat::cellForRow(TableView* tableView, int row) {
  CellCat* cell = CellCat::dequeue(tableView);
  const Json& entry = arr_child[size_t(row)];
  ImageLoader::shared().setImage(cell->img, json::text(entry, "icon"), QStringLiteral("placeholder.png"));
  cell->lbl_title->setText(json::text(entry, "name"));
  m_ml_Dic().viewTranslater(cell->lbl_title);
  return cell;
}

void VCCat::chooseLeaf() { performSegue(QStringLiteral("goCatADList")); }

void VCCat::prepareForSegue(const Segue& segue, QObject* sender) {
  if (segue.identifier == QLatin1String("goCatADList")) {
    if (auto* list = segue.destinationAs<VCCatADList>()) {
      list->setCat_title(selected_title);
      list->setCat_id(selected_id);
    }
    return;
  }
  VCCatLevel::prepareForSegue(segue, sender);
}
