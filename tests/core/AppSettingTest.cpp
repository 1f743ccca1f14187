// The settings reader over the stored settings document: what each screen reads from it.
#include <gtest/gtest.h>

#include <functional>

#include "AppFixture.h"
#include "core/AdForms.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "platform/UserDefaults.h"

namespace {

// Writes the settings text under the key every reader uses. The Json overload dumps the document
// first.
void storeSetting(const QString& text) { PrefSetting().WriteKey(QStringLiteral("setting"), text); }
void storeSetting(const Json& doc) { storeSetting(qs(doc.dump())); }

class AppSettingTest : public AppFixture {};

// Every operation that reads the document, with what it gives when no document is readable.
void expectNoDocumentAnswers() {
  // With no usable document, every reader answers empty, null, zero or false, colours fall back to
  // fallbackColor, and AdForms finds no form for category 12.
  AppSetting s;
  EXPECT_FALSE(s.getMainFilterObjects().has_value());
  EXPECT_TRUE(s.getMainFilterTitle().is_null());
  EXPECT_TRUE(s.getMainFilterName().is_null());
  EXPECT_TRUE(s.getMapField().is_null());
  EXPECT_TRUE(s.getCurrSymbol().is_null());
  EXPECT_TRUE(s.featuredPrice().is_null());
  EXPECT_TRUE(s.getValue(QStringLiteral("clr_act_bg")).is_null());
  EXPECT_EQ(s.maxNumberImage(), 0);
  EXPECT_EQ(s.priceScheme(), 0);
  EXPECT_FALSE(s.showMainFilterFirst());
  EXPECT_FALSE(s.showCatFilterFirst());
  EXPECT_FALSE(s.sendImageReqired());
  EXPECT_FALSE(s.chargeEnabled());
  EXPECT_FALSE(s.featuredEnabled());
  EXPECT_TRUE(s.getPaymentMethods().empty());
  EXPECT_TRUE(s.getADSPackages().empty());
  EXPECT_TRUE(s.getFields().empty());
  EXPECT_EQ(s.getFieldIcon(QStringLiteral("price")), QStringLiteral(""));
  EXPECT_EQ(s.getColor(QStringLiteral("clr_act_bg")), AppSetting::fallbackColor());
  EXPECT_FALSE(AdForms().getFormByCatID(12).has_value());
  EXPECT_FALSE(AdForms().getFieldsForInsert(12).has_value());
  EXPECT_TRUE(AdForms().getFieldsForSearch(12).empty());
}

TEST_F(AppSettingTest, UnreadableDocumentGivesNothingAndStoresNothing) {
  // Four unusable states: nothing stored, an HTML page, a cut-off object, and a bare JSON string.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"nothing stored", [] {}},
      {"an HTML error page", [] { storeSetting(QStringLiteral("<html>502 Bad Gateway</html>")); }},
      {"truncated JSON", [] { storeSetting(QStringLiteral(R"({"app_setting":{"first_login_filter_display":1)")); }},
      {"a bare JSON text", [] { storeSetting(QStringLiteral(R"("cp_options")")); }},
  };
  for (const auto& [name, store] : cases) {
    SCOPED_TRACE(name);
    // The store is cleared for each case, so one case's text cannot carry into the next.
    UserDefaults::standard().clear();
    store();
    expectNoDocumentAnswers();
    // Asking showMainFilterFirst while the document is unreadable must not write the first-time
    // key.
    EXPECT_EQ(UserDefaults::standard().find(QStringLiteral("FIRST_TIME_SELECTED_MAIN_FILTER")), nullptr);
  }
}

TEST_F(AppSettingTest, ValuesOfTheWrongTypeGiveNoCrashAndNoValue) {
  // Each key holds the wrong JSON type: null or an array for colours, arrays where objects or
  // texts belong, and an object where an array belongs. Each reader falls back to its empty
  // answer.
  storeSetting(Json::parse(R"({
    "app_setting": {"clr_act_bg": null, "clr_act_text": [], "main_filter_meta_name": 5},
    "cp_options": {"gateways": {"enabled": [], "zarin": {"title": "Z"}}, "price_per_cat": [],
                   "price_scheme": 1, "num_images": [3], "curr_symbol": {"a": 1}},
    "cp_ad_fields": {"field_id": 1},
    "setting_fields": [],
    "single_price": {"id": 1},
    "cp_ad_forms": [{"id": 1, "form_cats": 12}, 7, {"id": 2, "form_cats": "[\"12\"]"}],
    "cp_ad_meta": [null, {"form_id": 2, "field_id": 1, "field_pos": {}}]
  })"));
  AppSetting s;
  EXPECT_EQ(s.getColor(QStringLiteral("clr_act_bg")), AppSetting::fallbackColor());
  EXPECT_EQ(s.getColor(QStringLiteral("clr_act_text")), AppSetting::fallbackColor());
  EXPECT_TRUE(s.getPaymentMethods().empty());
  EXPECT_EQ(s.priceScheme(), 0);
  EXPECT_EQ(s.maxNumberImage(), 0);
  EXPECT_FALSE(s.getMainFilterObjects().has_value());
  EXPECT_TRUE(s.getFields().empty());
  EXPECT_TRUE(s.getADSPackages().empty());
  EXPECT_EQ(s.getFieldIcon(QStringLiteral("price")), QStringLiteral(""));
  // The form with a text "form_cats" is found past the malformed rows; it has no field rows to pair with.
  const auto form = AdForms().getFormByCatID(12);
  ASSERT_TRUE(form.has_value());
  EXPECT_TRUE(form->empty());

  // A top-level array is JSON but holds no settings.
  storeSetting(QStringLiteral("[1,2,3]"));
  expectNoDocumentAnswers();
}

TEST_F(AppSettingTest, MainFilterChoicesComeFromTheLastMatchingRowWithBlanksKept) {
  struct Case {
    const char* name;
    const char* fields;
    std::optional<QStringList> choices;
  };
  // Choices come from the last cp_ad_fields row whose field_name equals main_filter_meta_name
  // exactly. Its values are split on commas, with spaces and empty parts kept, and a fixed first
  // entry is put in front. With no matching row there is no value at all.
  const Case cases[] = {
      {"last of two rows wins",
       R"([{"field_name":"city","field_values":"a,b"},{"field_name":"other","field_values":"x"},
           {"field_name":"city","field_values":"تهران, شیراز ,"}])",
       QStringList{"همه", "تهران", " شیراز ", ""}},
      {"empty values", R"([{"field_name":"city","field_values":""}])", QStringList{"همه", ""}},
      {"names compare exactly", R"([{"field_name":"City","field_values":"a"},{"field_name":"city "}])", std::nullopt},
      {"no rows", R"([])", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storeSetting(Json{{"app_setting", {{"main_filter_meta_name", "city"}}}, {"cp_ad_fields", Json::parse(c.fields)}});
    EXPECT_EQ(AppSetting().getMainFilterObjects(), c.choices);
  }
}

TEST_F(AppSettingTest, TruthAndNumberReadingsOfOptions) {
  struct Case {
    Json value;
    bool truth;
    int number;
  };
  // A text is true when it is non-empty and not 0, no or false. Its number comes from reading it
  // as an integer, so yes gives 0 and " 12" gives 12. A real number truncates, so 4.9 gives 4.
  // Null and arrays give false and 0.
  const Case cases[] = {
      {"1", true, 1},      {"yes", true, 0},          {"true", true, 0}, {true, true, 1},
      {" 12", true, 12},   {"0", false, 0},           {"no", false, 0},  {"false", false, 0},
      {"", false, 0},      {false, false, 0},         {4.9, true, 4},    {0, false, 0},
      {nullptr, false, 0}, {Json::array(), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    // One value fills all three options, so each case checks both truth readers and the number
    // reader.
    storeSetting(Json{{"cp_options", {{"charge_ads", c.value}, {"require_images", c.value}, {"num_images", c.value}}}});
    AppSetting s;
    EXPECT_EQ(s.chargeEnabled(), c.truth);
    EXPECT_EQ(s.sendImageReqired(), c.truth);
    EXPECT_EQ(s.maxNumberImage(), c.number);
  }
}

TEST_F(AppSettingTest, PriceSchemeIsAnExactText) {
  // Only the four exact lower-case texts map to 1 to 4. A different case, a leading space, an
  // empty text or a number gives 0.
  const std::pair<Json, int> cases[] = {{"single", 1}, {"category", 2}, {"percentage", 3}, {"featured", 4},
                                        {"Single", 0}, {" single", 0},  {"", 0},           {2, 0}};
  for (const auto& [scheme, expected] : cases) {
    SCOPED_TRACE(scheme.dump());
    storeSetting(Json{{"cp_options", {{"price_scheme", scheme}}}});
    EXPECT_EQ(AppSetting().priceScheme(), expected);
  }
}

TEST_F(AppSettingTest, FeaturedIsOffOnlyForAZeroPriceWhilePaidPostingIsOn) {
  struct Case {
    Json charge;
    std::optional<Json> price;
    bool enabled;
  };
  // Featured is on only while charge_ads is on. It is then off only for a price of numeric zero or
  // the exact text 0, so "0.0" or no price leaves it on. featuredPrice gives the stored value, or
  // null when there is none.
  const Case cases[] = {
      {"1", Json("0"), false}, {"1", Json("0.0"), true},   {"1", std::nullopt, true},  {"1", Json("5000"), true},
      {"1", Json(0), false},   {"0", Json("5000"), false}, {"0", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charge.dump() + " / " + (c.price ? c.price->dump() : "missing"));
    Json options = {{"charge_ads", c.charge}};
    if (c.price) options["sys_feat_price"] = *c.price;
    storeSetting(Json{{"cp_options", options}});
    EXPECT_EQ(AppSetting().featuredEnabled(), c.enabled);
    EXPECT_EQ(AppSetting().featuredPrice(), c.price.value_or(Json()));
  }
}

TEST_F(AppSettingTest, PaymentMethodsFollowTheEnabledKeysInDocumentOrder) {
  // Gateways are taken in document order when their key is listed under enabled, with values such
  // as "1" and "on" both counting. An enabled name with no gateway entry, and a gateway that is
  // not enabled, are skipped. Each result gains its key as method_key.
  storeSetting(QStringLiteral(R"({"cp_options":{"gateways":{
      "zarinpal":{"title":"زرین پال","merchant":"m1"},
      "enabled":{"zarinpal":"1","missing":"1","bank":"on"},
      "bank":{"title":"Bank"},
      "paypal":{"title":"PayPal"}}}})"));
  const auto methods = AppSetting().getPaymentMethods();
  ASSERT_EQ(methods.size(), 2u);
  EXPECT_EQ(methods[0], Json::parse(R"({"title":"زرین پال","merchant":"m1","method_key":"zarinpal"})"));
  EXPECT_EQ(methods[1], Json::parse(R"({"title":"Bank","method_key":"bank"})"));
}

TEST_F(AppSettingTest, FirstTimeChoosersOpenOnceAndOnlyWhileTheFlagIsOn) {
  const QString key = QStringLiteral("FIRST_TIME_SELECTED_MAIN_FILTER");
  storeSetting(
      Json{{"app_setting", {{"first_login_filter_display", "0"}, {"first_login_category_filter_display", 1}}}});
  AppSetting s;
  // With the flag off, asking writes nothing, so a later start can still answer yes once.
  EXPECT_FALSE(s.showMainFilterFirst());
  EXPECT_FALSE(s.showMainFilterFirst());
  EXPECT_EQ(UserDefaults::standard().find(key), nullptr);

  // The other chooser has its own key.
  EXPECT_TRUE(s.showCatFilterFirst());
  EXPECT_FALSE(s.showCatFilterFirst());

  // A later start whose settings switch the flag on still gives the one yes.
  storeSetting(Json{{"app_setting", {{"first_login_filter_display", "yes"}}}});
  // The same reader sees the new document. The first yes stores NO under the key, and that
  // survives a reload of the store.
  EXPECT_TRUE(s.showMainFilterFirst());
  EXPECT_EQ(PrefSetting().ReadKey(key), QStringLiteral("NO"));
  EXPECT_FALSE(s.showMainFilterFirst());
  UserDefaults::reloadStandard();
  EXPECT_FALSE(AppSetting().showMainFilterFirst());
}

TEST_F(AppSettingTest, TextsColoursPackagesAndIcons) {
  // Colours cover six digits, a three-digit shorthand expanded per digit (f0a gives ff00aa), and
  // eight digits with alpha last. A leading hash or five digits gives the fallback.
  storeSetting(QStringLiteral(R"({
    "app_setting":{"clr_act_bg":"1E88e5","clr_tab_bg":"f0a","clr_vip_text":"11223380","clr_sold_text":"#112233",
                   "clr_pbtn_bg":"12345","str_imgsplash":null,"main_filter_meta_title":"شهر","str_map_field":"map"},
    "cp_options":{"curr_symbol":"تومان","num_images":"6"},
    "single_price":[{"id":1,"pack_name":"A","price":"0"},{"id":"2","pack_name":"B","price":5000}],
    "cp_ad_fields":[{"field_id":"3","field_name":"price"}],
    "setting_fields":{"price":{"icon":"http://x/p.png"},"rooms":{"icon":5},"area":{"icon":null},"year":[]}
  })"));
  AppSetting s;
  EXPECT_EQ(s.getColor(QStringLiteral("clr_act_bg")), QColor(0x1e, 0x88, 0xe5));
  EXPECT_EQ(s.getColor(QStringLiteral("clr_tab_bg")), QColor(0xff, 0x00, 0xaa));
  EXPECT_EQ(s.getColor(QStringLiteral("clr_vip_text")), QColor(0x11, 0x22, 0x33, 0x80));
  EXPECT_EQ(s.getColor(QStringLiteral("clr_sold_text")), AppSetting::fallbackColor());  // the site sends no "#"
  EXPECT_EQ(s.getColor(QStringLiteral("clr_pbtn_bg")), AppSetting::fallbackColor());
  EXPECT_TRUE(s.getValue(QStringLiteral("str_imgsplash")).is_null());
  EXPECT_EQ(s.getMainFilterTitle(), Json("شهر"));
  EXPECT_EQ(s.getMapField(), Json("map"));
  EXPECT_EQ(s.getCurrSymbol(), Json("تومان"));
  EXPECT_EQ(s.maxNumberImage(), 6);
  const auto packs = s.getADSPackages();
  ASSERT_EQ(packs.size(), 2u);
  // Package ids and prices come back exactly as stored, whether text or number, with no
  // conversion.
  EXPECT_EQ(packs[1], Json::parse(R"({"id":"2","pack_name":"B","price":5000})"));
  EXPECT_EQ(s.getFields(), std::vector<Json>{Json::parse(R"({"field_id":"3","field_name":"price"})")});
  EXPECT_EQ(s.getFieldIcon(QStringLiteral("price")), QStringLiteral("http://x/p.png"));
  // A non-text icon, a null icon, an entry that is not an object, and an unknown field all give an
  // empty text.
  for (const char* name : {"rooms", "area", "year", "nothing"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(s.getFieldIcon(QString::fromUtf8(name)), QStringLiteral(""));
  }
}

TEST_F(AppSettingTest, UserIdComesFromTheStoredUserRecord) {
  // With no user record stored the id is 0; the record's text id "42" reads as the number 42.
  EXPECT_EQ(AppSetting().getUserID(), 0);
  PrefSetting().WriteDicKey(QStringLiteral("user_data"), Json{{"id", "42"}, {"username", "u"}});
  EXPECT_EQ(AppSetting().getUserID(), 42);
}

TEST_F(AppSettingTest, EveryReadSeesTheLatestStoredDocument) {
  const auto symbolOf = [](const char* s) { return Json{{"cp_options", {{"curr_symbol", s}}}}; };
  AppSetting reader;
  storeSetting(symbolOf("A"));
  EXPECT_EQ(reader.getCurrSymbol(), Json("A"));

  // Whoever writes the key, and however: the preference store, the raw store, removal, a reload.
  UserDefaults::standard().set(QStringLiteral("setting"), symbolOf("B").dump(), false);
  EXPECT_EQ(reader.getCurrSymbol(), Json("B"));
  // A write to another key leaves the document as it was.
  UserDefaults::standard().set(QStringLiteral("other"), "x");
  EXPECT_EQ(reader.getCurrSymbol(), Json("B"));
  UserDefaults::standard().remove(QStringLiteral("setting"));
  EXPECT_TRUE(reader.getCurrSymbol().is_null());
  storeSetting(symbolOf("C"));
  EXPECT_EQ(reader.getCurrSymbol(), Json("C"));
  UserDefaults::reloadStandard();
  EXPECT_EQ(reader.getCurrSymbol(), Json("C"));
  storeSetting(symbolOf("D"));
  EXPECT_EQ(reader.getCurrSymbol(), Json("D"));
  UserDefaults::standard().set(QStringLiteral("setting"), Json::object());  // no text: no document
  EXPECT_TRUE(reader.getCurrSymbol().is_null());
  UserDefaults::standard().clear();
  EXPECT_TRUE(reader.getCurrSymbol().is_null());
}

TEST(AppSettingEmail, WholeTextMustBeAnAddress) {
  // The whole text must match, so a line break, a carriage return or a line separator anywhere
  // fails it, even after a valid address. The local part may hold spaces, symbols and even an @,
  // but may not be empty. The domain needs a dot, no underscore, and a last label of two or more
  // letters only.
  const std::pair<const char*, bool> cases[] = {
      {"ali@example.com", true},        {"a b!#%@mail.example.co.ir", true},
      {"x@y@example.org", true},        {"", false},
      {"ali.example.com", false},       {"ali@localhost", false},
      {"ali@example.c", false},         {"ali@example.c0m", false},
      {"ali@example.co-m", false},      {"ali@my_host.com", false},
      {"ali@example.com\n", false},     {"ali@example.com\r", false},
      {"ali\n@example.com", false},     {"ali\r\n@example.com", false},
      {"ali\u2028@example.com", false}, {"ali@example.com\nbob@example.com", false},
      {"@example.com", false},
  };
  for (const auto& [text, valid] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AppSetting::IsValidEmail(QString::fromUtf8(text)), valid);
  }
}

}  // namespace
