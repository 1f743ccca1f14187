// The ad page's body built from an ad's JSON: the fields block (icons, translated labels, values, the location as a
// map) and the document of each reading direction around it and the description.
//
// Input: the ad, then optionally a line "--" and members that replace those of the settings document (its field list,
// field icons, "app_setting" with the map field).
#include "FuzzHome.h"
#include "SiteDocs.h"
#include "browse/AdPageBody.h"
#include "core/AppSetting.h"
#include "i18n/m_ml_Dic.h"
#include "net/ParseData.h"
#include "platform/UserDefaults.h"

namespace {

Json baseSettings() {
  Json doc = sitedocs::settings();
  doc["app_setting"]["str_map_field"] = "cp_map";
  doc["cp_ad_fields"] = Json::array();
  for (auto [name, label] : {std::pair{"cp_city", "شهر"}, std::pair{"cp_map", "موقعیت"},
                             std::pair{"cp_area", "متراژ #CONTENT#"}, std::pair{"cp_price", "قیمت"}})
    doc["cp_ad_fields"].push_back({{"field_name", name}, {"field_label", label}});
  doc["setting_fields"] = {{"cp_city", {{"icon", "http://127.0.0.1:9/city.png"}}},
                           {"cp_area", {{"icon", "javascript:alert(1)"}}},
                           {"cp_map", {{"icon", "http://127.0.0.1:9/map.png?a=1&b=\"2\""}}}};
  return doc;
}

int count(const QString& html, QChar c) { return int(html.count(c)); }

// Markup characters of the text, which site texts must never add to.
struct Markup {
  int open, close, quote;
  explicit Markup(const QString& html) : open(count(html, u'<')), close(count(html, u'>')), quote(count(html, u'"')) {}
  Markup(int open, int close, int quote) : open(open), close(close), quote(quote) {}
  Markup operator*(int n) const { return {open * n, close * n, quote * n}; }
  Markup operator+(const Markup& o) const { return {open + o.open, close + o.close, quote + o.quote}; }
  bool operator==(const Markup& o) const { return open == o.open && close == o.close && quote == o.quote; }
};

// The markup of the fields block the ad should get: one field block per field with a value, and the map block for a
// location that is a position; any site text adds none.
Markup expectedMarkup(const Json& ad) {
  const Json* meta = json::object(ad, "post_meta");
  if (!meta) return {0, 0, 0};
  const Json mapFieldValue = AppSetting().getMapField();
  const QString mapField = json::text(&mapFieldValue);
  int fields = 0, maps = 0;
  for (const AdPageBody::Field& f : AdPageBody::getFields(*meta)) {
    if (f.value.isEmpty()) continue;
    if (mapField.isEmpty() || f.name != mapField)
      ++fields;
    else if (AdPageBody::position(f.value))
      ++maps;
  }
  AdPageBody plain;
  const QString icon = QStringLiteral("http://h/i.png");
  return Markup(plain.addMetaHTML({}, QStringLiteral("l"), QStringLiteral("v"), icon)) * fields +
         Markup(plain.addMetaHTMLMap({}, QStringLiteral("l"), QStringLiteral("1,2"), icon)) * maps;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  m_ml_Dic().createCopyOfDatabaseIfNeeded();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList parts = fuzzParts(data, size, 2);
  const Json ad = ParseData().toDic(parts[0]);
  Json settings = baseSettings();
  const Json changes = ParseData().toDic(parts[1]);
  if (changes.is_object()) settings.update(changes);
  UserDefaults::standard().set(QStringLiteral("setting"), settings.dump(), false);

  AdPageBody body;
  const QString fields = body.fieldsBlock(ad);
  fuzzCheck(Markup(fields) == expectedMarkup(ad), "site texts in the fields block add no markup");
  const QString content = json::text(ad, "post_content");
  for (const bool rtl : {true, false}) {
    const QString html = body.document(fields, content, rtl);
    // Filled in one pass: the fields and the description each go in whole, once, and nothing in them is filled.
    fuzzCheck(html.size() == body.document({}, {}, rtl).size() + fields.size() + content.size() &&
                  html.contains(fields) && html.contains(content),
              "the document holds the fields and the description as they are");
  }
  (void)body.contentSecurityPolicy();
  endFuzzInput();
  return 0;
}
