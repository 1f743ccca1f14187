#pragma once

#include <QList>
#include <QString>

#include "i18n/LangEntry.h"

// The site's interface languages and the one the user selected, kept in the stored preferences.
// Before any choice the selection reads as Persian: slug "fa", id 0, right to left.
class m_ml_Setting {
 public:
  // Keeps the whole reply of the language list request.
  void saveLangList(const QString& reply);
  // The shown languages of the stored list, in the site's order; empty when there is no readable list.
  QList<LangEntry> getLangList() const;
  void setLang(const QString& slug, int lid, const QString& dir);
  int getSelectedLangID() const;
  QString getSelectedLangSlug() const;
  // Only the exact direction "ltr" reads as left to right.
  static bool isRTL();
  // A site that shows exactly one language has it selected on every call.
  bool hasOneLang();
};
