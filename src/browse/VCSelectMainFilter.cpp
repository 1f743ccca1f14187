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
  wheel = new TextWheel(picker, PrefSetting::getFont(14));
  wheel->setLabelHook([](QLabel* label) { m_ml_Dic().viewTranslater(label); });
  connect(btnSelect, &QPushButton::clicked, this, &VCSelectMainFilter::clickSelect);
}

void VCSelectMainFilter::viewDidLoad() {
  AppSetting settings;
  stateNames_ = settings.getMainFilterObjects().value_or(QStringList());
  PrefSetting().setAllFonts(this, 14);
  const Json title = settings.getMainFilterTitle();
  // Format and field name looked up apart, as the dictionary holds them apart.
  setTitle(m_ml_Dic::translated(QStringLiteral("انتخاب %@"), m_ml_Dic::translated(json::text(&title))));
  m_ml_Dic().vcTranslate(this);
  PickerScreenStyle::colourSelectButton(btnSelect);
  wheel->setRows(stateNames_);
}

void VCSelectMainFilter::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  picker->setFocus();
}

void VCSelectMainFilter::clickSelect() {
  const QString key = QStringLiteral("selected_main_filter");
  // With no values (the settings name no main-filter field) there is nothing to choose: the stored choice goes, and
  // the list reads "all" again.
  const int row = wheel->selectedRow();
  if (row >= 0 && row < stateNames_.size())
    PrefSetting().WriteKey(key, stateNames_.at(row));
  else
    UserDefaults::standard().remove(key);
  TabBarController* tabs = tabBarController();
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
  if (tabs && kListTab < tabs->viewControllers().size()) tabs->setSelectedIndex(kListTab);
}
