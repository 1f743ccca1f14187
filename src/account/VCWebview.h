#pragma once

#include <QString>

#include "platform/ViewController.h"
#include "platform/WebViewDelegate.h"

class WebView;

// Shows one HTML page: a fragment of the site's settings (type 3) in the right-to-left page template with the
// application font, or an HTML file of the bundled resources named without its extension (type 1); type 2 shows
// nothing. The inputs are set before the screen loads; the page is shown once. Pages run no script; a web, phone,
// message or mail link the user taps goes to the system (the browser, the dialler, ...), and every other stays.
class VCWebview : public ViewController, public WebViewDelegate {
  Q_OBJECT
 public:
  explicit VCWebview(QWidget* parent = nullptr);
  ~VCWebview() override;

  void loadView() override;
  void viewDidLoad() override;

  QString value() const { return value_; }
  void setValue(const QString& value) { value_ = value; }
  int type() const { return type_; }
  void setType(int type) { type_ = type; }

  // The whole page of a fragment; the fragment is put in as it is, "%" and markup included.
  static QString pageForFragment(const QString& fragment);

  bool shouldStartLoadWithRequest(WebView* webView, const QUrl& url, WebViewNavigationType type) override;

  // Outlet.
  WebView* webview = nullptr;

 private:
  void load(const QString& html, const QUrl& baseUrl);

  QString value_;
  int type_ = 0;
  // The page's own load is the one navigation the view may make.
  bool loadPending_ = false;
};
