// The category list reply as the category chooser (new ad and filter use) and the category browser read it: every
// level reachable from the top shows its rows, and its rows are tapped.
#include <QSet>
#include <deque>

#include "FuzzHome.h"
#include "SiteDocs.h"
#include "browse/VCCat.h"
#include "fields/VCSelectCat.h"
#include "platform/TableView.h"
#include "platform/UserDefaults.h"

namespace {

const QString kFilterKey = QStringLiteral("selected__main_filter_cat");
// Bounds on the walk, so one input stays quick.
constexpr int kLevels = 48;
constexpr int kRows = 24;

// Priced per category, and forms for a few ids, so rows show prices and leaves find a form or none.
void storeSettings() {
  Json doc = sitedocs::settings();
  doc["cp_options"]["charge_ads"] = "yes";
  doc["cp_options"]["price_scheme"] = "category";
  doc["cp_options"]["price_per_cat"] = {{"1", "30000"}, {"2", 25000}, {"-1", "5"}, {"3", "x"}};
  doc["cp_ad_forms"] = Json::array({{{"id", "1"}, {"form_cats", R"(a:2:{i:0;s:1:"2";i:1;s:1:"3";})"}}});
  sitedocs::storeSettings(doc);
}

// A screen loaded once, without asking the site: a handed-down list makes it show at once.
template <class Screen>
Screen* loaded(Screen* screen) {
  screen->resize(390, 844);
  screen->setArr_all({Json::object()});
  screen->loadViewIfNeeded();
  return screen;
}

VCSelectCat* chooser(int use) {
  auto* screen = new VCSelectCat();
  screen->setCallType(use);
  return loaded(screen);
}

// Shows each level under the top one, as the taps down the tree would, and taps its first rows when asked.
void walk(VCCatLevel* screen, TableView* table, bool tap) {
  // An empty list would make a level ask the site.
  if (screen->arr_all().empty()) return;
  std::deque<int> parents{0};
  QSet<int> seen{0};
  for (int levels = 0; levels < kLevels && !parents.empty(); ++levels) {
    const int parent = parents.front();
    parents.pop_front();
    screen->setParentID(parent);
    screen->VCCatLevel::viewDidLoad();
    const std::vector<Json> rows = VCCatLevel::perfromChilds(parent, screen->arr_all());
    for (size_t row = 0; row < rows.size() && row < kRows; ++row) {
      table->scrollToRow(int(row));
      (void)table->cellForRow(int(row));
      if (tap) table->tapRow(int(row));
      const int id = json::number(rows[row], "cat_ID");
      if (!seen.contains(id)) {
        seen.insert(id);
        parents.push_back(id);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  storeSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static VCSelectCat* forAd = chooser(VCSelectCat::kNewAD);
  static VCSelectCat* forFilter = chooser(VCSelectCat::kMainFilter);
  static VCCat* browser = loaded(new VCCat());
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = fuzzText(data, size);
  const std::pair<VCCatLevel*, TableView*> screens[] = {
      {forAd, forAd->table_cat}, {forFilter, forFilter->table_cat}, {browser, browser->tbl_cats}};
  for (const auto& [screen, table] : screens) {
    // As a top level that just asked the site.
    screen->setArr_all({});
    screen->setParentID(0);
    screen->onCompleteData(bytes, text);
    walk(screen, table, screen != forFilter);
  }

  // Whatever the site sent, the filter use offers the reset to all categories, as its last top-level row.
  UserDefaults::standard().set(kFilterKey, Json(), false);
  forFilter->setParentID(0);
  forFilter->VCCatLevel::viewDidLoad();
  fuzzCheck(forFilter->table_cat->numberOfRows() > 0, "the filter use shows the all-categories row");
  forFilter->table_cat->tapRow(forFilter->table_cat->numberOfRows() - 1);
  const Json* choice = UserDefaults::standard().find(kFilterKey);
  fuzzCheck(choice && *choice == Json({{"id", -1}, {"title", "همه دستهها"}}),
            "the all-categories row sets the filter to all categories");
  endFuzzInput();
  return 0;
}
