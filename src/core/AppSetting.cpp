/*
 * Answers settings questions from one parsed copy of the stored settings document. The copy is
 * held in a function-local cache that document() refreshes when the preference store's revision
 * changes. Getters read the "app_setting" object, the "cp_options" object or a top-level table,
 * and hand back the parsed values or empty defaults. showOnce also writes a preference, so its
 * answer changes after its first yes. Colours are read as hexadecimal text and parsed here.
 */
#include "core/AppSetting.h"

#include <QRegularExpression>
#include <string>

#include "core/PrefSetting.h"
#include "net/ParseData.h"
#include "platform/UserDefaults.h"

namespace {

const QString kSettingKey = QStringLiteral("setting");

// The parsed document of the stored text it came from. Keyed on the store's revision, so a write by anyone
// (the splash screen, a test, a reload of the store) is seen by the next read; when the revision moved but
// the stored text did not (another key was written), the parse is kept.
struct DocCache {
  // The store's revision at the last check. valid stays false until the first read, so a revision
  // of 0 never looks current.
  quint64 revision = 0;
  bool valid = false;
  std::optional<std::string> text;  // the stored text; nullopt when the key holds no text
  std::shared_ptr<const Json> doc;
};

DocCache& cache() {
  // A function-local static, so every AppSetting object and every caller of document() share one
  // cache.
  static DocCache c;
  return c;
}

// What the JSON converter makes of the text; a stored value that is no text reads as no document, as it does
// through the preference store.
std::shared_ptr<const Json> parseStored(const std::optional<std::string>& text) {
  // Always returns a document, never a null pointer: no text gives a null Json, so callers may
  // dereference the result without a check.
  return std::make_shared<const Json>(text ? ParseData().toDic(qs(*text)) : Json());
}

Json valueOf(const Json* v) { return v ? *v : Json(); }

const Json* options(const Json& doc) { return json::object(doc, "cp_options"); }

const Json* optionValue(const Json& doc, const char* key) {
  const Json* o = options(doc);
  return o ? json::member(*o, key) : nullptr;
}

const Json* appValue(const Json& doc, const std::string& key) {
  const Json* app = json::object(doc, "app_setting");
  return app ? json::member(*app, key.c_str()) : nullptr;
}

}  // namespace

std::shared_ptr<const Json> AppSetting::document() {
  DocCache& c = cache();
  const UserDefaults& store = UserDefaults::standard();
  // Fast path: nothing in the store was written since the last check.
  if (c.valid && c.revision == store.revision()) return c.doc;
  const Json* stored = store.find(kSettingKey);
  std::optional<std::string> text;
  if (stored && stored->is_string()) text = stored->get_ref<const std::string&>();
  // Re-parses only when the text differs. A first read always parses, even when nothing is stored.
  if (!c.valid || text != c.text) {
    c.doc = parseStored(text);
    c.text = std::move(text);
  }
  // Recorded after the comparison, so a write to another key costs one string comparison rather
  // than a parse.
  c.revision = store.revision();
  c.valid = true;
  return c.doc;
}

std::optional<QStringList> AppSetting::getMainFilterObjects() const {
  const auto doc = document();
  const Json* name = appValue(*doc, "main_filter_meta_name");
  const Json* rows = json::array(*doc, "cp_ad_fields");
  if (!name || !name->is_string() || !rows) return std::nullopt;
  const Json* match = nullptr;
  for (const Json& row : *rows) {
    const Json* rowName = json::member(row, "field_name");
    if (rowName && rowName->is_string() && *rowName == *name) match = &row;  // the last one wins
  }
  if (!match) return std::nullopt;
  // KeepEmptyParts makes "a,,b" three choices with an empty middle one. An empty field_values
  // gives one empty choice after the prepended entry.
  QStringList choices = json::text(*match, "field_values").split(QLatin1Char(','), Qt::KeepEmptyParts);
  choices.prepend(QStringLiteral("همه"));
  return choices;
}

Json AppSetting::getMainFilterTitle() const { return getValue(QStringLiteral("main_filter_meta_title")); }

Json AppSetting::getMainFilterName() const { return getValue(QStringLiteral("main_filter_meta_name")); }

int AppSetting::getUserID() const { return json::number(PrefSetting().ReadDicKey(QStringLiteral("user_data")), "id"); }

Json AppSetting::getMapField() const { return getValue(QStringLiteral("str_map_field")); }

Json AppSetting::getCurrSymbol() const { return valueOf(optionValue(*document(), "curr_symbol")); }

int AppSetting::maxNumberImage() const { return json::number(optionValue(*document(), "num_images")); }

bool AppSetting::showOnce(const char* flag, const QString& prefKey) {
  // The site's flag is checked before the preference. While the flag is off nothing is written, so
  // switching it on later can still give its one yes.
  if (!json::truth(appValue(*document(), flag))) return false;
  PrefSetting pref;
  if (pref.ReadKey(prefKey) == QStringLiteral("NO")) return false;
  // After the first yes the preference holds "NO", and every later call returns no.
  pref.WriteKey(prefKey, QStringLiteral("NO"));
  return true;
}

bool AppSetting::showMainFilterFirst() {
  return showOnce("first_login_filter_display", QStringLiteral("FIRST_TIME_SELECTED_MAIN_FILTER"));
}

bool AppSetting::showCatFilterFirst() {
  return showOnce("first_login_category_filter_display", QStringLiteral("FIRST_TIME_SELECTED_CAT_FILTER"));
}

bool AppSetting::sendImageReqired() const { return json::truth(optionValue(*document(), "require_images")); }

std::vector<PaymentMethod> AppSetting::getPaymentMethods() const {
  std::vector<PaymentMethod> methods;
  const auto doc = document();
  const Json* o = options(*doc);
  const Json* gateways = o ? json::object(*o, "gateways") : nullptr;
  const Json* enabled = gateways ? json::object(*gateways, "enabled") : nullptr;
  if (!enabled) return methods;
  // Walks the keys of the enabled object. Each key must also name an object directly under
  // gateways; that object is copied and gets the key added as method_key.
  for (auto it = enabled->begin(); it != enabled->end(); ++it) {
    const Json* gateway = json::object(*gateways, it.key().c_str());
    if (!gateway) continue;
    PaymentMethod method = *gateway;
    method["method_key"] = it.key();
    methods.push_back(std::move(method));
  }
  return methods;
}

bool AppSetting::chargeEnabled() const { return json::truth(optionValue(*document(), "charge_ads")); }

int AppSetting::priceScheme() const {
  const Json* scheme = optionValue(*document(), "price_scheme");
  if (!scheme || !scheme->is_string()) return 0;
  const auto& s = scheme->get_ref<const std::string&>();
  if (s == "single") return 1;
  if (s == "category") return 2;
  if (s == "percentage") return 3;
  if (s == "featured") return 4;
  return 0;
}

Json AppSetting::featuredPrice() const { return valueOf(optionValue(*document(), "sys_feat_price")); }

Json AppSetting::categoryPrices() const {
  const Json* prices = optionValue(*document(), "price_per_cat");
  return prices && prices->is_object() ? *prices : Json();
}

bool AppSetting::featuredEnabled() const {
  if (!chargeEnabled()) return false;
  // A price of 0 switches the option off; "0.0" or no price at all leaves it on.
  const Json price = featuredPrice();
  return json::text(&price) != QStringLiteral("0");
}

std::vector<AdPackage> AppSetting::getADSPackages() const {
  const auto doc = document();
  const Json* packs = json::array(*doc, "single_price");
  return packs ? std::vector<AdPackage>(packs->begin(), packs->end()) : std::vector<AdPackage>();
}

Json AppSetting::getValue(const QString& key) const { return valueOf(appValue(*document(), ss(key))); }

QColor AppSetting::getColor(const QString& key) const {
  const Json value = getValue(key);
  // The stored colour carries no "#", so one is added: "ff0000" reads as red. An empty value
  // leaves "#" alone, which fails the pattern and gives the fallback.
  return parseColor(QStringLiteral("#") + json::text(&value));
}

std::vector<Json> AppSetting::getFields() const {
  const auto doc = document();
  const Json* rows = json::array(*doc, "cp_ad_fields");
  return rows ? std::vector<Json>(rows->begin(), rows->end()) : std::vector<Json>();
}

QString AppSetting::getFieldIcon(const QString& fieldName) const {
  const auto doc = document();
  const Json* settings = json::object(*doc, "setting_fields");
  const Json* field = settings ? json::object(*settings, ss(fieldName).c_str()) : nullptr;
  const QString icon = field ? json::string(*field, "icon") : QString();
  // A null string becomes an empty, non-null one.
  return icon.isNull() ? QStringLiteral("") : icon;
}

bool AppSetting::IsValidEmail(const QString& text) {
  // (*ANY): "." stops at every kind of line break; \A...\z: the whole text, not up to a final line break.
  static const QRegularExpression re(QStringLiteral("(*ANY)\\A(?:^.+@([A-Za-z0-9-]+\\.)+[A-Za-z]{2}[A-Za-z]*$)\\z"));
  return !text.isEmpty() && re.match(text).hasMatch();
}

QColor AppSetting::fallbackColor() { return QColor(Qt::black); }

QColor AppSetting::parseColor(const QString& text) {
  // \A and \z anchor the whole text, so surrounding spaces or a missing "#" fail the match.
  static const QRegularExpression hex(QStringLiteral("\\A#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})\\z"));
  const auto m = hex.match(text);
  if (!m.hasMatch()) return fallbackColor();
  QString digits = m.captured(1);
  // Three digits are each doubled: "#f80" becomes "ff8800".
  if (digits.size() == 3) digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
  const uint rgb = digits.left(6).toUInt(nullptr, 16);
  // The first six digits are the RGB. With eight digits, the last two are the alpha, so
  // "#ff000080" gives red at alpha 128. Otherwise the colour is opaque.
  const int alpha = digits.size() == 8 ? digits.mid(6, 2).toInt(nullptr, 16) : 255;
  return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
}
