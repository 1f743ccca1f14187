#include "browse/SearchLook.h"

#include <QPushButton>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "platform/BarButtonAppearance.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/ViewController.h"

namespace SearchLook {

void styleBars(ViewController* screen) {
  AppSetting settings;
  const QColor actText = settings.getColor(QStringLiteral("clr_act_text"));
  if (NavigationController* nav = screen ? screen->navigationController() : nullptr) {
    nav->navigationBar()->setBarTintColor(settings.getColor(QStringLiteral("clr_act_bg")));
    nav->navigationBar()->setTintColor(actText);
    nav->navigationBar()->setTitleTextAttributes(actText, PrefSetting::getFont(19));
  }
  BarButtonAppearance::shared().setColor(actText);
  BarButtonAppearance::shared().setFont(PrefSetting::getFont(15));
}

void styleButton(QPushButton* button) {
  AppSetting settings;
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; "
                                       "padding: 6px 16px; }")
                            .arg(settings.getColor(QStringLiteral("clr_act_bg")).name(QColor::HexArgb),
                                 settings.getColor(QStringLiteral("clr_act_text")).name(QColor::HexArgb)));
}

}  // namespace SearchLook
