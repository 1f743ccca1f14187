#include "core/PickerScreenStyle.h"

#include <QLabel>

#include "core/ActionButtonStyle.h"
#include "core/PrefSetting.h"
#include "platform/TextWheel.h"

namespace PickerScreenStyle {

QLabel* rowLabel(QWidget* reusingView) { return TextWheel::rowLabel(reusingView, PrefSetting::getFont(14)); }

void colourSelectButton(QPushButton* button) {
  ActionButtonStyle::apply(button, ActionButtonStyle::Disabled::DarkerText);
}

}  // namespace PickerScreenStyle
