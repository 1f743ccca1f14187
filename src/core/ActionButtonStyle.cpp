/*
 * Builds one Qt style sheet from the settings' action colours and sets it on the button, replacing
 * any sheet the button had.
 */
#include "core/ActionButtonStyle.h"

#include <QPushButton>

#include "core/AppSetting.h"

void ActionButtonStyle::apply(QPushButton* button, Disabled disabled, const QString& padding) {
  AppSetting settings;
  const QColor background = settings.getColor(QStringLiteral("clr_act_bg"));
  const QColor text = settings.getColor(QStringLiteral("clr_act_text"));
  // Colours are written as #AARRGGBB so an alpha from the settings survives. The rule block is
  // left open so the optional padding can join it before the closing brace.
  QString sheet = QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; ")
                      .arg(background.name(QColor::HexArgb), text.name(QColor::HexArgb));
  if (!padding.isEmpty()) sheet += QStringLiteral("padding: %1; ").arg(padding);
  sheet += QLatin1Char('}');
  switch (disabled) {
    case Disabled::Unchanged:
      break;
    // lighter(150) and darker(150) shift by half. Only the disabled state gets a second rule, so
    // the enabled look is the same in every mode.
    case Disabled::LighterBackground:
      sheet += QStringLiteral(" QPushButton:disabled { background: %1; }")
                   .arg(background.lighter(150).name(QColor::HexArgb));
      break;
    case Disabled::DarkerText:
      sheet += QStringLiteral(" QPushButton:disabled { color: %1; }").arg(text.darker(150).name(QColor::HexArgb));
      break;
  }
  button->setStyleSheet(sheet);
}
