// The main of every test program: an offscreen application whose home and XDG folders are a fresh
// temporary folder, so no test touches the user's files or sees another program's.
#include <gtest/gtest.h>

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
  qputenv("XDG_STATE_HOME", h + "/.local/state");
  qputenv("XDG_RUNTIME_DIR", h + "/run");
  // No keyring in tests: secrets go to the owner-only file store.
  qputenv("TARVEX_NO_KEYRING", "1");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  Application::prepare(app);
  return RUN_ALL_TESTS();
}
