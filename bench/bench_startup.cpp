// Start-up against an in-process fake site with a large word list (20,000 rows) and a 200 KB settings document: from
// the first request to the main tab bar, beside the three bare round trips alone. A first start builds the
// dictionary; a repeated start gets the same word list again and keeps it.
//
// Each is measured with two ways of waiting: "Polled" processes events and pauses 1 ms between looks, as the
// tests' waitUntil does (the way the start-up goals were first measured); the others process events as they come,
// as the application's own event loop does, so no pause pads the round trips.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <functional>
#include <memory>

#include "FakeSite.h"
#include "Wait.h"
#include "app/MainStoryboard.h"
#include "app/VCSplash.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/m_ml_LinkMaker.h"
#include "platform/Files.h"
#include "platform/NetworkAccess.h"
#include "platform/Storyboard.h"
#include "platform/TabBarController.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

namespace {

// Every request and lookup logs a line; the terminal is not what is measured.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

std::string bigSettings() {
  Json fields = Json::array();
  for (int i = 0; fields.dump().size() < 200 * 1024; ++i)
    fields.push_back({{"field_id", i},
                      {"field_name", "cp_field_" + std::to_string(i)},
                      {"field_label", "برچسب فیلد شماره " + std::to_string(i)},
                      {"field_type", "drop-down"},
                      {"field_values", "یک,دو,سه,چهار,پنج"}});
  return Json{{"app_setting", {{"clr_act_bg", "1E88E5"}, {"str_imgsplash", nullptr}}}, {"cp_ad_fields", fields}}.dump();
}

std::string bigWordList() {
  Json words = Json::array();
  for (int i = 0; i < 10000; ++i) {
    words.push_back({{"word_id", i}, {"lang_id", 234415}, {"translate", "متن شماره " + std::to_string(i)}});
    words.push_back({{"word_id", i}, {"lang_id", 2}, {"translate", "Text number " + std::to_string(i)}});
  }
  return Json{{"words", words}}.dump();
}

struct Site {
  FakeSite site;
  Site() {
    site.reply("tarvex_setting", bigSettings());
    site.reply("tarvex_get_word", bigWordList());
    site.reply("tarvex_get_lang",
               R"({"language":[{"ID":"1","slug":"fa","title":"فارسی","direction":"rtl","display":"show"}]})");
    site.reply("/api/newav", R"({"av":{"install_id":"1"}})");
    site.install();
  }
};

Site& site() {
  static Site s;
  return s;
}

using WaitFn = bool (*)(const std::function<bool()>&, int);

// Processes events as they come until the condition holds; false when it did not within the time. The conditions
// here change only on this thread, inside the events it processes.
bool waitForEvents(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  QTimer wake;  // a time-out needs an event to be noticed
  wake.start(50);
  while (!condition()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

class Waiter : public GetDataDelegate {
 public:
  void onCompleteData(const QByteArray&, const QString&) override { done = true; }
  void onError(int) override { done = true; }
  bool done = false;
};

// One start from a fresh splash to the main tab bar; the nanoseconds it took, or -1 when the tab bar did not come.
// A first start finds no preferences and no dictionary (the bundle's copy comes at its first use); a repeated start
// finds what the start before it stored.
qint64 startOnce(bool first, WaitFn wait) {
  if (first) {
    UserDefaults::standard().clear();
    QFile::remove(Files::documentsFolder() + QStringLiteral("/dic.sqlite"));
  }
  QElapsedTimer timer;
  timer.start();
  Window window;
  window.setRootViewController(new VCSplash());  // its first request leaves now
  window.show();
  const bool reached =
      wait([&] { return qobject_cast<TabBarController*>(window.rootViewController()) != nullptr; }, 30000);
  const qint64 elapsed = timer.nsecsElapsed();
  window.setRootViewController(nullptr);
  // Requests the start left on the way (the usage report, the list's first page) are answered before the next
  // start, so their replies do not land in its time as they never would in a new process.
  QNetworkAccessManager& nam = NetworkAccess::shared();
  waitForEvents([&] { return nam.findChildren<QNetworkReply*>().isEmpty(); }, 30000);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return reached ? elapsed : -1;
}

void startup(benchmark::State& state, bool first, WaitFn wait) {
  qInstallMessageHandler(quiet);
  site();
  Storyboard::main().clear();
  MainStoryboard::registerScreens();
  // A repeated start follows one that stored these very settings and built the dictionary from this word list.
  if (!first) startOnce(true, wait);
  for (auto _ : state) {
    const qint64 elapsed = startOnce(first, wait);
    if (elapsed < 0) state.SkipWithError("the main tab bar did not come");
    state.SetIterationTime(elapsed / 1e9);
  }
  qInstallMessageHandler(nullptr);
}

void BM_FirstStartToMainTabBar(benchmark::State& state) { startup(state, true, waitForEvents); }
BENCHMARK(BM_FirstStartToMainTabBar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RepeatedStartToMainTabBar(benchmark::State& state) { startup(state, false, waitForEvents); }
BENCHMARK(BM_RepeatedStartToMainTabBar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_RepeatedStartToMainTabBar_Polled(benchmark::State& state) { startup(state, false, waitUntil); }
BENCHMARK(BM_RepeatedStartToMainTabBar_Polled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void bareRoundTrips(benchmark::State& state, WaitFn wait) {
  qInstallMessageHandler(quiet);
  site();
  const QString urls[] = {LinkMaker().getSetting(), m_ml_LinkMaker().getWords(), m_ml_LinkMaker().getLang()};
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    for (const QString& url : urls) {
      Waiter waiter;
      auto gd = GetData::create();
      gd->setGdata_delegate(&waiter);
      gd->get(url);
      if (!wait([&] { return waiter.done; }, 30000)) state.SkipWithError("no reply");
    }
    state.SetIterationTime(timer.nsecsElapsed() / 1e9);
  }
  qInstallMessageHandler(nullptr);
}

void BM_ThreeBareRoundTrips(benchmark::State& state) { bareRoundTrips(state, waitForEvents); }
BENCHMARK(BM_ThreeBareRoundTrips)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ThreeBareRoundTrips_Polled(benchmark::State& state) { bareRoundTrips(state, waitUntil); }
BENCHMARK(BM_ThreeBareRoundTrips_Polled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
