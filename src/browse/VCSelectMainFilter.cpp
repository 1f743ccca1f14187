#include "browse/VCSelectMainFilter.h"

#include <QLabel>

#include "core/AppSetting.h"
#include "core/PickerScreenStyle.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "platform/UserDefaults.h"
#include "ui_VCSelectMainFilter.h"

namespace {
// The home list's tab, where the chooser always leads back to.
constexpr int kListTab = 3;
}  // namespace

VCSelectMainFilter::VCSelectMainFilter(QWidget* parent) : ViewController(parent) {}

void VCSelectMainFilter::loadView() {
  Ui::VCSelectMainFilter ui;
  ui.setupUi(this);
  picker = ui.picker;
  btnSelect = ui.btnSelect;
  connect(btnSelect, &QPushButton::clicked, this, &VCSelectMainFilter::clickSelect);
}

void VCSelectMainFilter::viewDidLoad() {
  AppSetting settings;
  stateNames_ = settings.getMainFilterObjects().value_or(QStringList());
  PrefSetting().setAllFonts(this, 14);
  const Json title = settings.getMainFilterTitle();
  // Format and field name looked up apart, as the dictionary holds them apart.
  setTitle(m_ml_Dic::translated(QStringLiteral("انتخاب %@"))
               .replace(QStringLiteral("%@"), m_ml_Dic::translated(json::text(&title))));
  m_ml_Dic().vcTranslate(this);
  selectedRow_ = 0;
  PickerScreenStyle::colourSelectButton(btnSelect);
  picker->setDataSource(this);
  picker->setDelegate(this);
  picker->reloadAllComponents();
  picker->selectRow(0);
}

void VCSelectMainFilter::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  picker->setFocus();
}

int VCSelectMainFilter::numberOfRows(PickerView* picker) {
  (void)picker;
  return int(stateNames_.size());
}

QWidget* VCSelectMainFilter::viewForRow(PickerView* picker, int row, QWidget* reusingView) {
  (void)picker;
  QLabel* label = PickerScreenStyle::rowLabel(reusingView);
  label->setText(stateNames_.value(row));
  m_ml_Dic().viewTranslater(label);
  return label;
}

void VCSelectMainFilter::didSelectRow(PickerView* picker, int row) {
  (void)picker;
  selectedRow_ = row;
}

void VCSelectMainFilter::clickSelect() {
  const QString key = QStringLiteral("selected_main_filter");
  // With no values (the settings name no main-filter field) there is nothing to choose: the stored choice goes, and
  // the list reads "all" again.
  if (selectedRow_ >= 0 && selectedRow_ < stateNames_.size())
    PrefSetting().WriteKey(key, stateNames_.at(selectedRow_));
  else
    UserDefaults::standard().remove(key);
  TabBarController* tabs = tabBarController();
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
  if (tabs && kListTab < tabs->viewControllers().size()) tabs->setSelectedIndex(kListTab);
}
