#pragma once

#include <QLocale>

// Qt's own words (the file dialog's buttons, labels, columns and messages; the text fields' menus) in the
// interface language, from the translations the system has installed; a language without one keeps Qt's English.
namespace QtTranslations {

// The interface language as the language chooser stores it: Persian until one is chosen.
QLocale interfaceLocale();
// Installs Qt's translation for the interface language in place of the one before.
void useInterfaceLanguage();

}  // namespace QtTranslations
