// The main of every benchmark program: an offscreen application in a fresh temporary home, made as the application
// makes its own (drawing in software where no GPU is present), so what is timed draws as it would in the app.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "FreshHome.h"
#include "app/Application.h"
#include "platform/Rendering.h"
#include "platform/WebViewProfile.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  useFreshHome(home.path().toUtf8());
  WebViewProfile::prepareProcess();
  const std::unique_ptr<QApplication> app = Rendering::makeApplication(argc, argv);
  Application::prepare(*app);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
