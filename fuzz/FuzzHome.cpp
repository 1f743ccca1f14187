#include "FuzzHome.h"

#include <QApplication>
#include <QDir>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include "FreshHome.h"
#include "app/Application.h"

void startFuzzApp(int* argc, char*** argv) {
  static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tarvex-fuzz-XXXXXX"));
  useFreshHome(home.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*=false");
  static QApplication* app = new QApplication(*argc, *argv);
  Application::prepare(*app);
  // Port 9 (discard) is closed here: every request fails at once, on this machine.
  QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
}

QString fuzzText(const uint8_t* data, size_t size) {
  return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
