/*
 * Prepares each fuzz target's process and turns raw fuzz input into what the targets feed the
 * application. startFuzzApp runs first: it sets up a fresh home, the offscreen platform and the
 * one application object, and sends every request to a closed local port. The first call to
 * fuzzSite then starts the fake site and installs a proxy factory that lets only that site's port
 * go direct. The other helpers split input into replies, clear what each input left behind, and
 * abort on a broken check.
 */
#include "FuzzHome.h"

#include <QApplication>
#include <QDir>
#include <QNetworkProxyFactory>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "FakeSite.h"
#include "FreshHome.h"
#include "Wait.h"
#include "app/Application.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"
#include "platform/Window.h"

namespace {

// Port 9 (discard) is closed here: every request fails at once, on this machine.
const QNetworkProxy kClosed(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9);

// Requests to the local stand-in go to it; every other one to the closed port.
class SiteOnly : public QNetworkProxyFactory {
 public:
  explicit SiteOnly(int port) : port_(port) {}
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    // Only this exact host and port go direct, so a request naming the same site as "localhost"
    // still goes to the closed port.
    if (query.peerHostName() == QLatin1String("127.0.0.1") && query.peerPort() == port_)
      return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return {kClosed};
  }

 private:
  const int port_;
};

class OpensNothing : public UrlOpener {
 public:
  bool openURL(const QUrl&) override { return false; }
};

}  // namespace

void startFuzzApp(int* argc, char*** argv) {
  // Static, so the folder lives as long as the process and is removed when it ends.
  static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tarvex-fuzz-XXXXXX"));
  useFreshHome(home.path().toUtf8());
  // Both variables are set before the application object exists, which reads them when it is
  // built.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*=false");
  // QApplication keeps a reference to argc, so it is given the caller's int rather than a local
  // copy.
  static QApplication* app = new QApplication(*argc, *argv);
  Application::prepare(*app);
  // This default covers requests until fuzzSite installs its factory, which then takes over.
  QNetworkProxy::setApplicationProxy(kClosed);
  UrlOpener::setShared(std::make_unique<OpensNothing>());
  // The application's window, never shown: toasts are made over it, as in the application.
  static Window* window = new Window();
  (void)window;
}

QString fuzzText(const uint8_t* data, size_t size) {
  return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QStringList fuzzParts(const uint8_t* data, size_t size, int count) {
  // With count 2, "a\n--\nb\n--\nc" splits into three parts and the loop below joins them back to
  // "a" and "b\n--\nc"; plain "a" is padded to "a" and "".
  QStringList parts = fuzzText(data, size).split(QStringLiteral("\n--\n"));
  while (parts.size() > count) parts[count - 1] += QStringLiteral("\n--\n") + parts.takeAt(count);
  while (parts.size() < count) parts.append(QString());
  return parts;
}

FakeSite& fuzzSite() {
  // The lambda runs once; the site and its proxy factory are created on first use and never freed.
  static FakeSite* site = [] {
    auto* s = new FakeSite();
    s->install();
    QNetworkProxyFactory::setApplicationProxyFactory(new SiteOnly(s->port()));
    return s;
  }();
  return *site;
}

FakeReply fuzzReply(const QString& text) {
  FakeReply reply;
  reply.body = text.toStdString();
  reply.cutShort = text.isEmpty();
  return reply;
}

// Deferred deletions are flushed last, so the next input starts with no objects left over.
void endFuzzInput() {
  for (Toast* toast : Toast::visibleToasts()) delete toast;
  Toast::clearShownTexts();
  flushDeletes();
}

void fuzzCheck(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  // Aborting makes the fuzzer record the input as a crash.
  std::abort();
}
