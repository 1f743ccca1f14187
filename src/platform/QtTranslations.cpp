/*
 * Reads the chosen language from the stored settings and keeps a single Qt translator for it,
 * replacing the earlier one when the language changes.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "platform/Json.h"
#include "platform/UserDefaults.h"

namespace QtTranslations {

QLocale interfaceLocale() {
  const QString slug = json::text(UserDefaults::standard().find(QStringLiteral("selected_lang_slug")));
  // An empty stored slug means Persian.
  return QLocale(slug.isEmpty() ? QStringLiteral("fa") : slug);
}

void useInterfaceLanguage() {
  static QPointer<QTranslator> installed;
  const QLocale locale = interfaceLocale();
  // The translator's object name records its locale, so asking again for the same language does
  // nothing, even when the earlier load failed.
  if (installed && installed->objectName() == locale.name()) return;
  // On the first call the pointer is null and the delete does nothing.
  delete installed;  // takes itself out of the application
  installed = new QTranslator(QCoreApplication::instance());
  installed->setObjectName(locale.name());
  if (installed->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(installed);
}

}  // namespace QtTranslations
