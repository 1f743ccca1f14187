/*
 * Points the home, XDG data, config, cache, state and runtime folders under one given folder and
 * turns keyring use off.
 */
#include "FreshHome.h"

#include <QByteArray>
#include <QtGlobal>

void useFreshHome(const QByteArray& h) {
  // Offscreen is chosen only when no platform was set.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("HOME", h);
  qputenv("XDG_DATA_HOME", h + "/.local/share");
  qputenv("XDG_CONFIG_HOME", h + "/.config");
  qputenv("XDG_CACHE_HOME", h + "/.cache");
  qputenv("XDG_STATE_HOME", h + "/.local/state");
  qputenv("XDG_RUNTIME_DIR", h + "/run");
  qputenv("TARVEX_NO_KEYRING", "1");
}
