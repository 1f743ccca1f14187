#include "core/PickerScreenStyle.h"

#include <QLabel>
#include <QPushButton>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "platform/TextWheel.h"

namespace PickerScreenStyle {

QLabel* rowLabel(QWidget* reusingView) { return TextWheel::rowLabel(reusingView, PrefSetting::getFont(14)); }

void colourSelectButton(QPushButton* button) {
  AppSetting settings;
  const QColor background = settings.getColor(QStringLiteral("clr_act_bg"));
  const QColor text = settings.getColor(QStringLiteral("clr_act_text"));
  button->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; } "
                     "QPushButton:disabled { color: %3; }")
          .arg(background.name(QColor::HexArgb), text.name(QColor::HexArgb), text.darker(150).name(QColor::HexArgb)));
}

}  // namespace PickerScreenStyle
