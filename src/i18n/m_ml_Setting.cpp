/*
 * Stores the site's language list and the user's language choice as preference keys, and reads
 * them back. saveLangList keeps the raw reply, and getLangList parses it again on each call.
 * setLang writes slug, id and direction together, then clears remembered translations. hasOneLang
 * feeds the single shown entry to setLang.
 */
#include "i18n/m_ml_Setting.h"

#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "net/ParseData.h"

namespace {
const QString kLangList = QStringLiteral("lang-list");
const QString kSlug = QStringLiteral("selected_lang_slug");
const QString kId = QStringLiteral("selected_lang_id");
const QString kDir = QStringLiteral("selected_lang_dir");
const QString kMissing = QStringLiteral("N/A");
}  // namespace

void m_ml_Setting::saveLangList(const QString& reply) { PrefSetting().WriteKey(kLangList, reply); }

QList<LangEntry> m_ml_Setting::getLangList() const {
  QList<LangEntry> shown;
  const QString stored = PrefSetting().ReadKey(kLangList);
  // A stored text equal to the missing-key marker means no list was saved, so an empty list comes
  // back.
  if (stored == kMissing) return shown;
  const Json doc = ParseData().toDic(stored);
  const Json* langs = json::array(doc, "language");
  if (!langs) return shown;
  for (const Json& item : *langs) {
    LangEntry entry = LangEntry::fromJson(item);
    if (entry.isShown()) shown.append(entry);
  }
  return shown;
}

void m_ml_Setting::setLang(const QString& slug, int lid, const QString& dir) {
  PrefSetting pref;
  pref.WriteKey(kSlug, slug);
  // The id is kept as decimal text, so getSelectedLangID parses it back from text.
  pref.WriteKey(kId, QString::number(lid));
  pref.WriteKey(kDir, dir);
  // Remembered translations belong to the previous language.
  m_ml_Dic::forgetTranslations();
}

int m_ml_Setting::getSelectedLangID() const {
  // Read like any numeric text of the site: "N/A" and garbage give 0.
  const Json stored(ss(PrefSetting().ReadKey(kId)));
  return json::number(&stored);
}

QString m_ml_Setting::getSelectedLangSlug() const {
  const QString stored = PrefSetting().ReadKey(kSlug);
  return stored == kMissing ? QStringLiteral("fa") : stored;
}

bool m_ml_Setting::isRTL() { return PrefSetting().ReadKey(kDir) != QLatin1String("ltr"); }

bool m_ml_Setting::hasOneLang() {
  const QList<LangEntry> langs = getLangList();
  // Zero or several shown entries leave the selection untouched; with exactly one, setLang
  // rewrites it and clears remembered translations on each call.
  if (langs.size() != 1) return false;
  const LangEntry& only = langs.first();
  setLang(only.slug, only.ID, only.direction);
  return true;
}
