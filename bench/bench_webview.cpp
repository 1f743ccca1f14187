// A web view from its creation to the finished load of a 20 KB HTML text: cold (the first view of the process, which
// starts the web engine and its helper processes) and warm, with the memory of the process and its engine helpers
// with one view open; beside two bare references of the same run: a plain Qt web view made for each load, and one
// kept and loaded again.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <memory>

#include "BareWebView.h"
#include "ResidentMemory.h"
#include "platform/WebView.h"

namespace {

QString twentyKilobytes() {
  QString html = QStringLiteral("<!DOCTYPE html><html dir=\"rtl\"><head><meta charset=\"utf-8\"></head><body>");
  for (int i = 0; html.toUtf8().size() < 20 * 1024; ++i)
    html +=
        QStringLiteral("<p>بند شماره %1: متن آزمایشی آگهی با <b>چند</b> کلمه و <a href=\"#\">پیوند</a>.</p>").arg(i);
  return html + QStringLiteral("</body></html>");
}

struct Finished : WebViewDelegate {
  void webViewDidFinishLoad(WebView*) override { loop.quit(); }
  QEventLoop loop;
};

// Makes a view, loads the text into it and waits for the finished load.
std::unique_ptr<WebView> openView(const QString& html) {
  Finished finished;
  auto view = std::make_unique<WebView>();
  view->setDelegate(&finished);
  view->resize(375, 600);
  view->show();
  view->loadHTMLString(html);
  finished.loop.exec();
  view->setDelegate(nullptr);
  return view;
}

void BM_WebViewCold(benchmark::State& state) {
  const QString html = twentyKilobytes();
  for (auto _ : state) {
    auto view = openView(html);
    state.PauseTiming();
    state.counters["app_rss_mb"] = residentMb(QStringLiteral("self"));
    state.counters["engine_rss_mb"] = treeResidentMb();  // every engine process below this one
    state.ResumeTiming();
  }
}
// Registered first and run once: only the first view of the process is cold.
BENCHMARK(BM_WebViewCold)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WebViewWarm(benchmark::State& state) {
  const QString html = twentyKilobytes();
  for (auto _ : state) openView(html);
}
BENCHMARK(BM_WebViewWarm)->UseRealTime()->Unit(benchmark::kMillisecond);

// Bare reference: a plain Qt view and page made for each load, as every web view was before they were kept warm.
void BM_BareViewPerLoad(benchmark::State& state) {
  const QString html = twentyKilobytes();
  for (auto _ : state) BareWebView().load(html);
}
BENCHMARK(BM_BareViewPerLoad)->UseRealTime()->Unit(benchmark::kMillisecond);

// Bare reference: a plain Qt view kept and loaded again.
void BM_BareKeptView(benchmark::State& state) {
  const QString html = twentyKilobytes();
  BareWebView bare;
  bare.load(html);
  for (auto _ : state) bare.load(html);
}
BENCHMARK(BM_BareKeptView)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
