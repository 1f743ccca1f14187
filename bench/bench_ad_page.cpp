// The ad page: from the tap on a list row to the body's finished load. The first page of the process, tapped as soon
// as the list shows (the web engine starts then) or after reading the list a while (the list warms the engine up);
// warm pages, with the memory of the process and of its web engine processes after 30 pages opened and closed; and
// warm pages against the bare references of the same run: a plain Qt web view kept in a window and loaded with the
// same document, by setHtml and by the application's own road (its page scheme, the same bytes), the three taking
// turns in each iteration. Each is waited for in an event loop that its finished load ends.
//
// Only the first page of a process is a first one: run each "first" benchmark in a process of its own, e.g.
//   bench_ad_page --benchmark_filter='first/'      bench_ad_page --benchmark_filter='first_after_reading'
//   bench_ad_page --benchmark_filter='Warm|Bare'
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>
#include <vector>

#include "BareWebView.h"
#include "FakeSite.h"
#include "Pictures.h"
#include "ResidentMemory.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/AdPageBody.h"
#include "browse/BrowseScreens.h"
#include "browse/VCAdsList.h"
#include "browse/VCShowAD.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"
#include "platform/WebView.h"
#include "platform/WebViewDocuments.h"
#include "platform/WebViewPage.h"
#include "platform/Window.h"

namespace {

// An ad as the demo site sends one: six fields with icons, a location, three pictures and an HTML description.
Json recordedAd(const std::string& base) {
  Json ad = sitedocs::ad(101);
  ad["cats"] = "املاک > آپارتمان";
  ad["cat_id"] = 11;
  ad["images"] = {base + "/images/a.png", base + "/images/b.png", base + "/images/c.png"};
  ad["post_content"] = "<p>آپارتمان دو خوابه در تهران.</p><p><img src=\"" + base +
                       "/images/a.png\" width=\"240\"></p><table border=\"1\"><tr><th>شهر</th><td>تهران</td></tr>"
                       "<tr><th>قیمت</th><td>1500000</td></tr></table><p><a href=\"" +
                       base + "/?post_type=ad_listing&p=101\">صفحه</a></p>";
  ad["post_meta"] = {{"cp_price", {"1500000"}},       {"cp_city", {"تهران"}}, {"cp__", {"09120000000"}},
                     {"cp_map", {"35.6892,51.3890"}}, {"cp_area", {"85"}},    {"cp_rooms", {"2"}}};
  return ad;
}

void storeSettings(const std::string& base) {
  UserDefaults::standard().clear();
  Json doc = sitedocs::settings();
  doc["app_setting"]["str_map_field"] = "cp_map";
  doc["app_setting"]["str_tell_fields"] = "cp__";
  doc["cp_ad_fields"] = Json::array();
  doc["setting_fields"] = Json::object();
  for (const char* name : {"cp_price", "cp_city", "cp__", "cp_map", "cp_area", "cp_rooms"}) {
    doc["cp_ad_fields"].push_back({{"field_name", name}, {"field_label", name}});
    doc["setting_fields"][name] = {{"icon", base + "/images/icon.png"}};
  }
  sitedocs::storeSettings(doc);
}

struct Setup {
  FakeSite site;
  Json ad;
  Setup() {
    site.install();
    const std::string base = ss(site.url());
    storeSettings(base);
    for (const char* name : {"/images/a.png", "/images/b.png", "/images/c.png", "/images/icon.png"})
      site.reply(name, picture(Qt::darkCyan, 0, {480, 360}));
    ad = recordedAd(base);
    site.reply("tarvex_new_get_ads", Json::array({ad}).dump());
    registerBrowseScreens(Storyboard::main());
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

// The home list in a window of its own, its first page shown.
struct ShownList {
  Window window;
  VCAdsList* list = new VCAdsList();
  NavigationController* nav = new NavigationController(list);
  ShownList() {
    window.setRootViewController(nav);
    window.makeKeyAndVisible();
    waitUntil([&] { return list->tbl_ads->numberOfRows() == 1 && !list->loading->isAnimating(); }, 10000);
  }
};

// Where the time of a tap to the body goes: building and pushing the page (its body's load given), then the load.
struct TapTimes {
  double screen = -1;
  double total = -1;
};

// Taps the list's first row and waits for the body; answers the milliseconds, and closes the page. served, when
// given, gets the bytes the body's page was served.
TapTimes tapToBody(ShownList& shown, QByteArray* served = nullptr) {
  TapTimes times;
  QElapsedTimer clock;
  clock.start();
  shown.list->tbl_ads->tapRow(0);
  auto* page = dynamic_cast<VCShowAD*>(shown.nav->topViewController());
  if (!page) return times;
  times.screen = double(clock.nsecsElapsed()) / 1e6;
  // Waited for as the bare views are, in an event loop that the finished load ends: a loop that polls and pauses would
  // hold back each of the engine's steps that passes the main thread.
  QEventLoop loop;
  QObject::connect(page, &VCShowAD::bodyDidFinishLoad, &loop, &QEventLoop::quit);
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  loop.exec();
  times.total = double(clock.nsecsElapsed()) / 1e6;
  if (served) {
    auto* engine = static_cast<WebViewPage*>(page->content->findChild<QWebEngineView*>()->page());
    *served = WebViewDocuments::find(engine->textUrl());
  }
  shown.nav->popViewController(false);
  flushDeletes();
  return times;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The first page of the process: tapped once the list shows, or after reading the list for readMs.
void BM_AdPageFirst(benchmark::State& state, int readMs) {
  setup();
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ShownList shown;
    spin(readMs);
    state.ResumeTiming();
    total += tapToBody(shown).total;
  }
  state.counters["tap_to_body_ms"] = total / double(state.iterations());
}
BENCHMARK_CAPTURE(BM_AdPageFirst, first, 0)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AdPageFirst, first_after_reading, 4000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Warm pages, one list for all as a user reading it would have; the memory after the first page and after the last
// of 30 more, each closed.
void BM_AdPageWarm(benchmark::State& state) {
  setup();
  ShownList shown;
  tapToBody(shown);  // the engine starts
  state.counters["app_rss_mb_after_first"] = residentMb();
  state.counters["engine_rss_mb_after_first"] = treeResidentMb();
  double total = 0;
  for (auto _ : state) total += tapToBody(shown).total;
  state.counters["tap_to_body_ms"] = total / double(state.iterations());
  state.counters["app_rss_mb_after"] = residentMb();
  state.counters["engine_rss_mb_after"] = treeResidentMb();
}
BENCHMARK(BM_AdPageWarm)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

// The ad page's document as the engine gets it, with its policy.
QString adDocument(const Json& ad) {
  AdPageBody body;
  const QString html = body.document(body.fieldsBlock(ad), json::text(ad, "post_content"), true);
  return QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"%1\">")
             .arg(body.contentSecurityPolicy().toHtmlEscaped()) +
         html;
}

// Warm ad pages and the bare kept views, turn about in each iteration, so all see the same load of the machine:
// medians of the iterations; "ratio" is the ad page's against the bare kept view given the same bytes by the same road.
void BM_AdPageWarmAgainstBareKeptView(benchmark::State& state) {
  setup();
  ShownList shown;
  QByteArray served;
  tapToBody(shown, &served);
  // A view for each road: a page that went from one origin to the other would start a new renderer for every load.
  BareWebView bare(true), bareByScheme(true);
  bare.load(adDocument(setup().ad));
  bareByScheme.loadThroughPageScheme(served);
  std::vector<double> page, screen, bareHtml, bareScheme;
  for (auto _ : state) {
    const TapTimes times = tapToBody(shown);
    page.push_back(times.total);
    screen.push_back(times.screen);
    bareHtml.push_back(bare.load(adDocument(setup().ad)));
    bareScheme.push_back(bareByScheme.loadThroughPageScheme(served));
  }
  state.counters["ad_page_ms"] = median(page);
  state.counters["ad_page_screen_ms"] = median(screen);
  state.counters["bare_kept_view_ms"] = median(bareHtml);
  state.counters["bare_kept_view_scheme_ms"] = median(bareScheme);
  state.counters["ratio"] = median(page) / median(bareScheme);
}
BENCHMARK(BM_AdPageWarmAgainstBareKeptView)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
