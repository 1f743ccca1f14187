#pragma once

#include <QWebEngineUrlSchemeHandler>

// Answers "tarvex://bundle/<path>" with the file at <path> in the application's bundle, so pages reach the
// bundled map library and pictures without any access to local files; paths that leave the bundle are refused.
// Answers "tarvex://page/<token>" with a text a web view shows (WebViewDocuments).
class WebViewBundleScheme : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
 public:
  static constexpr const char* scheme = "tarvex";
  static constexpr const char* host = "bundle";
  static constexpr const char* pageHost = "page";
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};
