// The main of every test program: an offscreen application whose home and XDG folders are a fresh
// temporary folder, so no test touches the user's files or sees another program's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "FakeSite.h"
#include "FreshHome.h"
#include "app/Application.h"
#include "platform/Config.h"
#include "platform/WebViewProfile.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  useFreshHome(home.path().toUtf8());
  WebViewProfile::prepareProcess();
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  Application::prepare(app);
  // Maps draw no tiles in tests: a demo site on the built-in address must not answer them.
  Config::setMapTileUrl(closedSiteUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"));
  return RUN_ALL_TESTS();
}
