#include "browse/SearchLook.h"

#include <QPushButton>

#include "core/AppSetting.h"
#include "core/BarStyle.h"

namespace SearchLook {

void styleBars(ViewController* screen) { BarStyle().setScreenBarStyle(screen); }

void styleButton(QPushButton* button) {
  AppSetting settings;
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; "
                                       "padding: 6px 16px; }")
                            .arg(settings.getColor(QStringLiteral("clr_act_bg")).name(QColor::HexArgb),
                                 settings.getColor(QStringLiteral("clr_act_text")).name(QColor::HexArgb)));
}

}  // namespace SearchLook
