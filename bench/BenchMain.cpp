// The main of every benchmark program: an offscreen application in a fresh temporary home.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "FreshHome.h"
#include "app/Application.h"
#include "platform/WebViewProfile.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  useFreshHome(home.path().toUtf8());
  WebViewProfile::prepareProcess();
  QApplication app(argc, argv);
  Application::prepare(app);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
