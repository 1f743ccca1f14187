#pragma once

#include <QString>
#include <QUrl>

class QWebEngineProfile;

// The web engine's process-wide setup: one off-the-record profile for every web view of the application, and the
// "tarvex://bundle/..." addresses under which pages load files of the application's bundle (and nothing else of
// the disk).
namespace WebViewProfile {
// Must run before the QApplication exists: turns the engine's sandbox off when the process runs as root (the engine
// refuses to start otherwise; for everybody else it stays on) and registers the bundle's URL scheme.
void prepareProcess();
// The shared profile; made at first use.
QWebEngineProfile* shared();
// The address of a bundled file for pages, e.g. bundleUrl("leaflet/leaflet.js"); bundleUrl() is the bundle's root,
// the base URL that resolves a page's relative references to bundled files.
QUrl bundleUrl(const QString& path = {});
}  // namespace WebViewProfile
