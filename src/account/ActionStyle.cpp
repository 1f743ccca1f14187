#include "account/ActionStyle.h"

#include <QPushButton>

#include "core/AppSetting.h"
#include "platform/BusyIndicator.h"

namespace ActionStyle {

void apply(QPushButton* button, BusyIndicator* loading) {
  AppSetting settings;
  const QColor background = settings.getColor(QStringLiteral("clr_act_bg"));
  const QColor text = settings.getColor(QStringLiteral("clr_act_text"));
  loading->setColor(background);
  // A disabled button (a request running) fades, so a second tap plainly does nothing.
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; }"
                                       "QPushButton:disabled { background: %3; }")
                            .arg(background.name(QColor::HexArgb), text.name(QColor::HexArgb),
                                 background.lighter(150).name(QColor::HexArgb)));
}

}  // namespace ActionStyle
