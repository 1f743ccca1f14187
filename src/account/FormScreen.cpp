#include "account/FormScreen.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/BusyIndicator.h"
#include "platform/DoneBar.h"
#include "platform/ViewController.h"

namespace FormScreen {

void doneKeyboard(QWidget* screen) {
  if (QWidget* focused = screen->focusWidget()) focused->clearFocus();
}

void prepare(ViewController* screen, const QList<QLineEdit*>& fields, QPushButton* button, BusyIndicator* loading) {
  PrefSetting().setAllFonts(screen, 14);
  loading->stopAnimating();
  for (QLineEdit* field : fields) {
    new DoneBar(field);
    QObject::connect(field, &QLineEdit::returnPressed, screen, [screen] { doneKeyboard(screen); });
  }

  AppSetting settings;
  const QColor background = settings.getColor(QStringLiteral("clr_act_bg"));
  const QColor text = settings.getColor(QStringLiteral("clr_act_text"));
  loading->setColor(background);
  // A disabled button (its request running) fades, so a second tap plainly does nothing.
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; }"
                                       "QPushButton:disabled { background: %3; }")
                            .arg(background.name(QColor::HexArgb), text.name(QColor::HexArgb),
                                 background.lighter(150).name(QColor::HexArgb)));
  m_ml_Dic().vcTranslate(screen);
}

}  // namespace FormScreen
