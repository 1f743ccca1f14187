#include "core/PickerScreenStyle.h"

#include <QLabel>
#include <QPushButton>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"

namespace PickerScreenStyle {

QLabel* rowLabel(QWidget* reusingView) {
  auto* label = qobject_cast<QLabel*>(reusingView);
  if (label) return label;
  label = new QLabel();
  label->setFont(PrefSetting::getFont(14));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(false);
  label->setTextFormat(Qt::PlainText);
  return label;
}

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
