/*
 * Builds the site's JSON documents with nlohmann-style initializer lists. Word, language, ad and
 * category builders produce lists or single entries that tests serve, and the settings document is
 * also stored under the preference key "setting". Identifiers are written as strings or as
 * numbers, following each document's own layout.
 */
#include "SiteDocs.h"

#include <QDateTime>

#include "core/PrefSetting.h"

namespace sitedocs {

Json settings() {
  return Json::parse(R"({
    "app_setting": {
      "clr_act_bg": "1E88E5", "clr_act_text": "FFFFFF", "clr_tab_bg": "FAFAFA", "clr_tab_text": "1565C0",
      "clr_sold_text": "D32F2F", "clr_vip_text": "F9A825",
      "mainpage_filter_display": "1", "mainpage_category_filter_display": "1",
      "first_login_filter_display": "0", "first_login_category_filter_display": "0",
      "main_filter_meta_name": "cp_city", "main_filter_meta_title": "شهر"
    },
    "cp_options": {"curr_symbol": "تومان"},
    "cp_ad_fields": [
      {"field_id": "1", "field_name": "cp_city", "field_label": "شهر", "field_type": "drop-down",
       "field_values": "تهران,مشهد,اصفهان"}
    ]
  })");
}

// Only the serialized text is stored, so any later edit to doc needs another call.
void storeSettings(const Json& doc) { PrefSetting().WriteKey(QStringLiteral("setting"), qs(doc.dump())); }

Json words(const std::vector<Word>& rows) {
  // Both ids are written as strings.
  Json list = Json::array();
  for (const Word& w : rows)
    list.push_back(
        {{"word_id", std::to_string(w.wordId)}, {"lang_id", std::to_string(w.langId)}, {"translate", w.text}});
  return Json{{"words", list}};
}

Json translations(int langId, std::initializer_list<std::pair<std::string, std::string>> faToOther) {
  std::vector<Word> rows;
  // Ids start at 1 and go up by one per pair. Each pair gives three rows sharing that id: two
  // holding the Persian text under 234415 and 87, and one holding the other text under langId. So
  // two pairs give six rows with ids 1, 1, 1, 2, 2, 2.
  int id = 1;
  for (const auto& [fa, other] : faToOther) {
    rows.push_back({id, 234415, fa});
    rows.push_back({id, 87, fa});
    rows.push_back({id, langId, other});
    ++id;
  }
  return words(rows);
}

Json languages(const std::vector<Language>& langs) {
  Json list = Json::array();
  // Every entry gets an empty icon.
  for (const Language& l : langs)
    list.push_back({{"ID", l.id},
                    {"slug", l.slug},
                    {"title", l.title},
                    {"icon", ""},
                    {"direction", l.direction},
                    {"display", l.display}});
  return Json{{"language", list}};
}

Language persian() { return {"1", "fa", "فارسی", "rtl"}; }
Language english() { return {"2", "en", "English", "ltr"}; }

// This uses the same layout as ad's default date, for example "2026-01-01 10:00:00".
std::string postDate(const QDateTime& at) { return ss(at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))); }

Json ad(int id, const std::string& postDate) {
  // "ID" is a JSON number here, while category writes its ids as strings.
  return {{"ID", id},    {"post_title", "آگهی " + std::to_string(id)}, {"post_date", postDate}, {"images", nullptr},
          {"sticky", 0}, {"post_meta", {{"cp_price", {"1000"}}}}};
}

Json ads(int first, int n) {
  Json list = Json::array();
  // ads(5, 3) gives ids 5, 6 and 7, all with the default post date.
  for (int i = 0; i < n; ++i) list.push_back(ad(first + i));
  return list;
}

Json category(int id, int parent, const std::string& name, const std::string& icon) {
  return {{"cat_ID", std::to_string(id)}, {"parent", std::to_string(parent)}, {"name", name}, {"icon", icon}};
}

}  // namespace sitedocs
