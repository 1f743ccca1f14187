#include "platform/WebViewPool.h"

#include <QCoreApplication>
#include <QWebEngineView>
#include <utility>

#include "platform/WebViewPage.h"

namespace {

QWebEngineView* kept = nullptr;
// Past the application's clean-up nothing is kept: the engine's profile goes next, and must outlive its pages.
bool closing = false;

WebViewPage* pageOf(QWebEngineView* view) { return static_cast<WebViewPage*>(view->page()); }

QWebEngineView* make() {
  auto* view = new QWebEngineView();
  view->setPage(new WebViewPage(view));
  view->setContextMenuPolicy(Qt::NoContextMenu);
  return view;
}

// A kept page waits as its next view will first show it: shown to the engine, though no window holds it, and one pixel
// tall, as a text about to be measured starts. Hidden, its renderer would be sent to the background, and the next
// view's load would first wait for it to come back, draw again and take its new size.
void park(QWebEngineView* view) {
  view->resize(view->width(), 1);
  pageOf(view)->setVisible(true);
}

void destroy(QWebEngineView* view) {
  // The page goes before the view that shows it.
  QWebEnginePage* page = view->page();
  view->setPage(nullptr);
  delete page;
  delete view;
}

void keep(QWebEngineView* view) {
  if (closing || kept) {
    destroy(view);
    return;
  }
  static const bool cleanUpAtExit = [] {
    qAddPostRoutine([] {
      closing = true;
      if (QWebEngineView* view = std::exchange(kept, nullptr)) destroy(view);
    });
    return true;
  }();
  (void)cleanUpAtExit;
  kept = view;
}

}  // namespace

namespace WebViewPool {

void warmUp() {
  if (kept || closing) return;
  QWebEngineView* view = make();
  // Its first load starts the renderer.
  pageOf(view)->reset();
  park(view);
  keep(view);
}

QWebEngineView* take() {
  if (QWebEngineView* view = std::exchange(kept, nullptr)) return view;
  return make();
}

void giveBack(QWebEngineView* view) {
  // Taking a channel from a page that lives on leaves the engine's work for its frames without their end of it.
  if (!pageOf(view)->reusable()) {
    destroy(view);
    return;
  }
  pageOf(view)->reset();
  view->hide();
  view->setParent(nullptr);
  park(view);
  keep(view);
}

}  // namespace WebViewPool
