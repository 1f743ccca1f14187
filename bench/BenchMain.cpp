// The main of every benchmark program: an offscreen application in a fresh temporary home.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  const QByteArray h = home.path().toUtf8();
  qputenv("HOME", h);
  qputenv("XDG_DATA_HOME", h + "/.local/share");
  qputenv("XDG_CONFIG_HOME", h + "/.config");
  qputenv("XDG_CACHE_HOME", h + "/.cache");
  qputenv("TARVEX_NO_KEYRING", "1");
  QApplication app(argc, argv);
  Application::prepare(app);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
