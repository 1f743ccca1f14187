// Start-up against an in-process fake site with a large word list (20,000 rows) and a 200 KB settings document: from
// the first request to the main tab bar, beside the three bare round trips alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "FakeSite.h"
#include "Wait.h"
#include "app/MainStoryboard.h"
#include "app/VCSplash.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/m_ml_LinkMaker.h"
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

class Waiter : public GetDataDelegate {
 public:
  void onCompleteData(const QByteArray&, const QString&) override { done = true; }
  void onError(int) override { done = true; }
  bool done = false;
};

void BM_StartupToMainTabBar(benchmark::State& state) {
  qInstallMessageHandler(quiet);
  site();
  Storyboard::main().clear();
  MainStoryboard::registerScreens();
  for (auto _ : state) {
    UserDefaults::standard().clear();
    QElapsedTimer timer;
    timer.start();
    Window window;
    window.setRootViewController(new VCSplash());  // its first request leaves now
    window.show();
    const bool reached =
        waitUntil([&] { return qobject_cast<TabBarController*>(window.rootViewController()) != nullptr; }, 30000);
    state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    if (!reached) state.SkipWithError("the main tab bar did not come");
    window.setRootViewController(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  qInstallMessageHandler(nullptr);
}
BENCHMARK(BM_StartupToMainTabBar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ThreeBareRoundTrips(benchmark::State& state) {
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
      if (!waitUntil([&] { return waiter.done; }, 30000)) state.SkipWithError("no reply");
    }
    state.SetIterationTime(timer.nsecsElapsed() / 1e9);
  }
  qInstallMessageHandler(nullptr);
}
BENCHMARK(BM_ThreeBareRoundTrips)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
