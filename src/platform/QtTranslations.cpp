#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/Json.h"
#include "platform/UserDefaults.h"

namespace QtTranslations {

QLocale interfaceLocale() {
  const QString slug = json::text(UserDefaults::standard().find(QStringLiteral("selected_lang_slug")));
  return QLocale(slug.isEmpty() ? QStringLiteral("fa") : slug);
}

void useInterfaceLanguage() {
  static std::unique_ptr<QTranslator> installed;
  const QLocale locale = interfaceLocale();
  if (installed && installed->objectName() == locale.name()) return;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed = std::make_unique<QTranslator>();
  installed->setObjectName(locale.name());
  if (installed->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(installed.get());
}

}  // namespace QtTranslations
