// One page of list rows asks the settings reader for the currency symbol once per row. Cached, that page
// must cost a small fraction of parsing the stored document once; uncached, it parses the document per row.
#include <benchmark/benchmark.h>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "net/ParseData.h"
#include "platform/UserDefaults.h"

namespace {

// Both currency benchmarks read this many rows per iteration, so the uncached one parses the
// stored document thirty times per iteration.
constexpr int kRowsPerPage = 30;

// A settings reply of about 200 KB: many custom fields and form rows, long HTML pages.
QString bigSettings() {
  // Most of the size comes from the two 40,000-character pages in app_setting and the 400 entries
  // each in cp_ad_fields, cp_ad_meta and setting_fields.
  Json doc;
  doc["app_setting"] = {{"clr_act_bg", "1e88e5"},
                        {"clr_act_text", "ffffff"},
                        {"main_filter_meta_name", "city"},
                        {"str_tools_content", std::string(40000, 'r')},
                        {"str_about_content", std::string(40000, 'a')}};
  Json fields = Json::array(), meta = Json::array(), forms = Json::array(), settings = Json::object();
  for (int i = 0; i < 400; ++i) {
    const std::string name = "field_" + std::to_string(i);
    fields.push_back({{"field_id", std::to_string(i)},
                      {"field_name", name},
                      {"field_label", "برچسب " + name},
                      {"field_type", "drop-down"},
                      {"field_values", "یک,دو,سه,چهار,پنج"}});
    // form_id cycles i % 20, so each of the 20 forms below gets 20 fields, and field_pos repeats
    // with i % 13: field 25 is in form 5 at position 12.
    meta.push_back({{"form_id", std::to_string(i % 20)},
                    {"field_id", std::to_string(i)},
                    {"field_pos", std::to_string(i % 13)},
                    {"field_req", "1"},
                    {"field_search", "1"}});
    settings[name] = {{"icon", "http://127.0.0.1/icons/" + name + ".png"}, {"range", "0"}};
  }
  for (int i = 0; i < 20; ++i)
    forms.push_back({{"id", std::to_string(i)}, {"form_cats", "[\"" + std::to_string(100 + i) + "\"]"}});
  doc["cp_ad_fields"] = fields;
  doc["cp_ad_meta"] = meta;
  doc["cp_ad_forms"] = forms;
  doc["setting_fields"] = settings;
  doc["cp_options"] = {{"curr_symbol", "تومان"}, {"num_images", "6"}, {"charge_ads", "1"}};
  return qs(doc.dump());
}

void storeBigSettings(benchmark::State& state) {
  // Clearing first makes every benchmark start from only this stored text, with nothing left by an
  // earlier one.
  UserDefaults::standard().clear();
  const QString text = bigSettings();
  PrefSetting().WriteKey(QStringLiteral("setting"), text);
  // The UTF-8 size, larger than the string's length because the Persian text takes two bytes per
  // character.
  state.counters["doc_kb"] = static_cast<double>(text.toUtf8().size()) / 1024.0;
}

void BM_ParseStoredDocumentOnce(benchmark::State& state) {
  storeBigSettings(state);
  // One read and one full parse per iteration, the baseline the page timings are set against.
  for (auto _ : state) benchmark::DoNotOptimize(ParseData().toDic(PrefSetting().ReadKey(QStringLiteral("setting"))));
}
BENCHMARK(BM_ParseStoredDocumentOnce)->Unit(benchmark::kMicrosecond);

void BM_CurrencyPageUncached(benchmark::State& state) {
  storeBigSettings(state);
  for (auto _ : state) {
    for (int row = 0; row < kRowsPerPage; ++row) {
      // Each row repeats the read and the whole parse; a missing cp_options passes nullptr to
      // json::text instead of being dereferenced.
      const Json doc = ParseData().toDic(PrefSetting().ReadKey(QStringLiteral("setting")));
      const Json* options = json::object(doc, "cp_options");
      benchmark::DoNotOptimize(json::text(options ? json::member(*options, "curr_symbol") : nullptr));
    }
  }
}
BENCHMARK(BM_CurrencyPageUncached)->Unit(benchmark::kMicrosecond);

void BM_CurrencyPageCached(benchmark::State& state) {
  storeBigSettings(state);
  // Doing this before the loop keeps the one parse out of the timed iterations, so they time only
  // cached lookups.
  benchmark::DoNotOptimize(AppSetting().getCurrSymbol());  // the first reader of the stored text parses it
  for (auto _ : state) {
    for (int row = 0; row < kRowsPerPage; ++row) {
      // A new AppSetting for every row, as the uncached loop makes a new ParseData, so both sides
      // pay what a row that makes its own reader pays.
      const Json symbol = AppSetting().getCurrSymbol();
      benchmark::DoNotOptimize(json::text(&symbol));
    }
  }
}
BENCHMARK(BM_CurrencyPageCached)->Unit(benchmark::kMicrosecond);

}  // namespace
