// The ad page: from the tap on a list row to the body's finished load, the first time in the process (the web engine
// starts) and again, with the memory of the process and its web engine helpers while the page is open.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "FakeSite.h"
#include "Pictures.h"
#include "ResidentMemory.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "browse/BrowseScreens.h"
#include "browse/VCAdsList.h"
#include "browse/VCShowAD.h"
#include "platform/BusyIndicator.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"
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
  Setup() {
    site.install();
    const std::string base = ss(site.url());
    storeSettings(base);
    for (const char* name : {"/images/a.png", "/images/b.png", "/images/c.png", "/images/icon.png"})
      site.reply(name, picture(Qt::darkCyan, 0, {480, 360}));
    site.reply("tarvex_new_get_ads", Json::array({recordedAd(base)}).dump());
    registerBrowseScreens(Storyboard::main());
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

// Opens the first row of the home list and waits for the body; answers the milliseconds, and the memory with the
// page open.
double tapToBody(double& rssMb) {
  Window window;
  auto* list = new VCAdsList();
  auto* nav = new NavigationController(list);
  window.setRootViewController(nav);
  window.makeKeyAndVisible();
  waitUntil([&] { return list->tbl_ads->numberOfRows() == 1 && !list->loading->isAnimating(); }, 10000);
  QElapsedTimer clock;
  clock.start();
  list->tbl_ads->tapRow(0);
  auto* page = dynamic_cast<VCShowAD*>(nav->topViewController());
  if (!page) return -1;
  bool loaded = false;
  QObject::connect(page, &VCShowAD::bodyDidFinishLoad, [&] { loaded = true; });
  waitUntil([&] { return loaded; }, 30000);
  const double ms = double(clock.nsecsElapsed()) / 1e6;
  rssMb = residentMb() + treeResidentMb();  // with the web engine's helpers
  nav->popViewController(false);
  return ms;
}

void report(benchmark::State& state, double totalMs, double rssMb) {
  state.counters["tap_to_body_ms"] = totalMs / double(state.iterations());
  state.counters["rss_mb_page_open_with_web_engine"] = rssMb;
}

// The cold case must run first: the first page of the process starts the web engine.
void BM_TapToBody(benchmark::State& state, const char* /*when*/) {
  setup();
  double total = 0, rss = 0;
  for (auto _ : state) total += tapToBody(rss);
  report(state, total, rss);
}
BENCHMARK_CAPTURE(BM_TapToBody, cold, "cold")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TapToBody, warm, "warm")->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
