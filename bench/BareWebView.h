#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/WebViewDocuments.h"
#include "platform/WebViewProfile.h"

// The bare reference of the web benchmarks: a plain Qt web view with a page of the application's profile, shown at a
// phone's size, loading a text as setHtml does (the engine's own road for texts under 2 MB), or by the road the
// application's web views take: served from memory under the application's page scheme.
struct BareWebView {
  QWebEngineView view;
  QWebEnginePage* page = new QWebEnginePage(WebViewProfile::shared(), &view);

  explicit BareWebView(bool javaScript = false) {
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, javaScript);
    view.setPage(page);
    view.resize(375, 600);
    view.show();
  }
  ~BareWebView() {
    view.setPage(nullptr);
    delete page;
  }
  // Loads the text and answers the milliseconds to its finished load.
  double load(const QString& html) {
    return timed([&] { page->setHtml(html); });
  }
  // The same for the bytes of a text as the application serves them.
  double loadThroughPageScheme(const QByteArray& text) {
    const QUrl url = WebViewDocuments::put(text);
    const double ms = timed([&] { page->load(url); });
    WebViewDocuments::drop(url);
    return ms;
  }

 private:
  template <class Start>
  double timed(Start start) {
    QEventLoop loop;
    QObject::connect(page, &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    start();
    loop.exec();
    return double(clock.nsecsElapsed()) / 1e6;
  }
};
