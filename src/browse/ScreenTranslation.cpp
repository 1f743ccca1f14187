/*
 * Helpers that put screens and texts written in code into the selected language. Each lookup batch
 * opens the dictionary around it and closes it afterwards. For "fa" only the widget tree is
 * translated, and texts written in code are returned as they are.
 */
#include "browse/ScreenTranslation.h"

#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/BarButtonItem.h"
#include "platform/Toast.h"
#include "platform/ViewController.h"

namespace browse {

void translateScreen(ViewController* screen) {
  if (!screen) return;
  m_ml_Dic dic;
  dic.vcTranslate(screen);
  // With "fa" selected, the title and button texts stay as written; only the widget tree was
  // translated above.
  if (m_ml_Setting().getSelectedLangSlug() == QLatin1String("fa")) return;
  dic.openDB();
  screen->setTitle(dic.textTranslate(screen->title()));
  NavigationItem* item = screen->navigationItem();
  // Both sides of the bar are covered; buttons with no title are left alone.
  for (const auto& items : {item->leftBarButtonItems(), item->rightBarButtonItems()})
    for (BarButtonItem* button : items)
      if (button && !button->title().isEmpty()) button->setTitle(dic.textTranslate(button->title()));
  dic.closeDB();
}

QString translated(const QString& text) {
  if (m_ml_Setting().getSelectedLangSlug() == QLatin1String("fa")) return text;
  m_ml_Dic dic;
  dic.openDB();
  const QString out = dic.textTranslate(text);
  dic.closeDB();
  return out;
}

void showToast(const char* message) {
  const QString text = translated(QString::fromUtf8(message));
  auto* toast = new Toast(text, 2.0);
  toast->setBackgroundColor(QColor::fromRgbF(0, 0.2f, 0.5f, 0.8f));
  toast->setTextFont(PrefSetting::getFont(14));
  // Pinned to the top of the screen.
  toast->setGravity(Toast::Top);
  toast->show();
}

}  // namespace browse
