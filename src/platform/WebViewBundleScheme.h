#pragma once

#include <QWebEngineUrlSchemeHandler>

// Answers "tarvex://bundle/<path>" with the file at <path> in the application's bundle, so pages reach the
// bundled map library and pictures without any access to local files. Paths that leave the bundle are refused.
class WebViewBundleScheme : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
 public:
  static constexpr const char* scheme = "tarvex";
  static constexpr const char* host = "bundle";
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};
