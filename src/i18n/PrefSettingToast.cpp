// PrefSetting's toast lives here, not with the rest of PrefSetting in core: it translates through the dictionary, and
// core must not depend on i18n. Every caller of showToast links i18n anyway.
#include <QColor>

#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/Toast.h"

void PrefSetting::showToast(const QString& message) {
  auto* toast = new Toast(m_ml_Dic::translated(message), 2.0);
  toast->setBackgroundColor(QColor::fromRgbF(0, 0.2f, 0.5f, 0.8f));
  toast->setTextFont(getFont(14));
  toast->setGravity(Toast::Top);
  toast->show();
}
