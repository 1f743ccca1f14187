// The home list's rows: filling 300 rows (10 pages) from recorded page replies, per row, with pictures left out; and
// the list screen itself paging through 10 pages of a local site, with the process's memory afterwards.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <memory>
#include <vector>

#include "FakeSite.h"
#include "ResidentMemory.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/CellAds.h"
#include "browse/VCAdsList.h"
#include "core/PrefSetting.h"
#include "net/ParseData.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

namespace {

constexpr int kPages = 10;
constexpr int kPageSize = 30;

void storeSettings() {
  UserDefaults::standard().clear();
  sitedocs::storeSettings(sitedocs::settings());
}

// Page replies shaped as the site sends them; pictures null, as they are measured elsewhere.
std::vector<std::string> recordedPages() {
  std::vector<std::string> pages;
  const QDateTime now = QDateTime::currentDateTime();
  for (int p = 0; p < kPages; ++p) {
    Json page = Json::array();
    for (int i = 0; i < kPageSize; ++i) {
      const int n = p * kPageSize + i;
      page.push_back(
          {{"ID", 101 + n},
           {"post_title", "آپارتمان دو خوابه - فوری در تهران " + std::to_string(n)},
           {"post_content", "<p>آپارتمان دو خوابه در تهران.</p><p>برای دیدن و اطلاعات بیشتر تماس بگیرید.</p>"},
           {"post_date", ss(now.addSecs(-n * 6 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
           {"post_author", 2},
           {"cats", "املاک > آپارتمان"},
           {"cat_id", 11},
           {"images", nullptr},
           {"sticky", n % 13 == 2 ? 1 : 0},
           {"sold", n % 11 == 7 ? 1 : 0},
           {"post_status", "publish"},
           {"post_meta",
            {{"cp_price", {n % 5 == 0 ? "توافقی" : std::to_string(1500000 + n * 1000)}},
             {"cp_city", {"تهران"}},
             {"cp__", {"09120000000"}},
             {"cp_map", {"35.6892,51.3890"}},
             {"cp_area", {"85"}},
             {"cp_ad_sold", {n % 11 == 7 ? "yes" : "no"}}}}});
    }
    pages.push_back(page.dump());
  }
  return pages;
}

// Parsing the recorded pages and filling their rows into a pool of reused cells, as the table does.
void BM_FillRowsFromRecordedPages(benchmark::State& state) {
  storeSettings();
  std::vector<QString> pages;
  for (const std::string& page : recordedPages()) pages.push_back(qs(page));
  std::vector<std::unique_ptr<CellAds>> pool;
  for (int i = 0; i < 10; ++i) pool.push_back(std::make_unique<CellAds>());
  CellAdsOptions options;
  options.soldSource = CellAdsOptions::SoldSource::Meta;
  options.pageSize = kPageSize;
  options.pagesAsked = kPages + 1;  // the hook stays quiet: no list to ask
  options.nextPage = [] {};
  ParseData prd;
  int64_t rows = 0;
  for (auto _ : state) {
    int row = 0;
    for (const QString& text : pages) {
      const Json ads = prd.toDic(text);
      for (const Json& ad : ads) {
        CellAds& cell = *pool[size_t(row % int(pool.size()))];
        cell.prepareForReuse();
        cell.fill(ad, row, options);
        ++row;
      }
    }
    rows += row;
  }
  state.counters["per_row"] =
      benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rows"] = double(rows) / double(state.iterations());
}
BENCHMARK(BM_FillRowsFromRecordedPages)->Unit(benchmark::kMillisecond);

// The list screen in a window, scrolled to its end page by page against a local site; memory after 10 pages.
void BM_ListScreenTenPages(benchmark::State& state) {
  storeSettings();
  const std::vector<std::string> pages = recordedPages();
  FakeSite site;
  site.install();
  site.handle("tarvex_new_get_ads", [pages](const FakeRequest& r) {
    const int page = json::number(r.in, "page");
    FakeReply reply;
    reply.body = page >= 1 && page <= kPages ? pages[size_t(page - 1)] : "[]";
    return reply;
  });
  registerBrowseScreens(Storyboard::main());
  const double before = residentMb();
  double after = 0;
  int rowsShown = 0;
  for (auto _ : state) {
    site.clearRequests();
    Window window;
    auto* list = new VCAdsList();
    window.setRootViewController(new NavigationController(list));
    window.makeKeyAndVisible();
    for (int guard = 0; guard < 200 && site.count("tarvex_new_get_ads") <= size_t(kPages); ++guard) {
      waitUntil([&] { return !list->loading->isAnimating(); }, 5000);
      list->tbl_ads->scrollToRow(list->tbl_ads->numberOfRows() - 1, TableView::ScrollPosition::Bottom);
      QCoreApplication::processEvents();
    }
    waitUntil([&] { return !list->loading->isAnimating(); }, 5000);
    rowsShown = list->tbl_ads->numberOfRows();
    after = residentMb();
  }
  state.counters["rows"] = rowsShown;
  state.counters["requests"] = double(site.count("tarvex_new_get_ads"));
  state.counters["rss_mb_after_10_pages"] = after;
  state.counters["rss_mb_growth"] = after - before;
}
BENCHMARK(BM_ListScreenTenPages)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
