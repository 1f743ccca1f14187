/*
 * Holds the load-time setup shared by the form screens, and the keyboard dismissal that their
 * fields' Return key triggers.
 */
#include "account/FormScreen.h"

#include <QLineEdit>

#include "core/ActionButtonStyle.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/BusyIndicator.h"
#include "platform/DoneBar.h"
#include "platform/ViewController.h"

namespace FormScreen {

void doneKeyboard(QWidget* screen) {
  // Clearing focus on the focused widget ends editing; with no focused widget, nothing happens.
  if (QWidget* focused = screen->focusWidget()) focused->clearFocus();
}

void prepare(ViewController* screen, const QList<QLineEdit*>& fields, QPushButton* button, BusyIndicator* loading) {
  PrefSetting().setAllFonts(screen, 14);
  loading->stopAnimating();
  for (QLineEdit* field : fields) {
    new DoneBar(field);
    // The screen is the connection's context, so the lambda stops firing once the screen is
    // destroyed.
    QObject::connect(field, &QLineEdit::returnPressed, screen, [screen] { doneKeyboard(screen); });
  }

  loading->setColor(AppSetting().getColor(QStringLiteral("clr_act_bg")));
  // A disabled button (its request running) fades, so a second tap plainly does nothing.
  ActionButtonStyle::apply(button, ActionButtonStyle::Disabled::LighterBackground);
  m_ml_Dic().vcTranslate(screen);
}

}  // namespace FormScreen
