#include "account/VCWebview.h"

#include <QFile>
#include <QStringDecoder>

#include "account/AccountLog.h"
#include "core/PrefSetting.h"
#include "platform/Config.h"
#include "platform/Files.h"
#include "platform/SystemLauncher.h"
#include "platform/WebView.h"
#include "platform/WebViewProfile.h"
#include "ui_VCWebview.h"

namespace {

// The page of a fragment: the font name, the font size and the fragment, filled in one pass. The web engine does
// not see the application's fonts, so the font face is named after the bundled file.
const char* const kTemplate =
    "<html> \n"
    "<head> \n"
    "<style type=\"text/css\"> \n"
    "@font-face { font-family: \"%1\"; src: url(\"%4\"); } \n"
    "a {color: grey;text-decoration:none;}body { \n"
    "font-family: \"%1\"; \n"
    "font-size: %2; \n"
    "direction: rtl; \n"
    "margin-right: 10; \n"
    "margin-left: 10; \n"
    "width:98%; \n"
    "background-color: white;\n"
    "} \n"
    "*{ \n"
    "margin-left: 0; \n"
    "margin-right: 0; \n"
    "max-width: 98%; \n"
    "height: auto; \n"
    "} \n"
    "</style> \n"
    "</head> \n"
    "<body> \n"
    "%3</body> \n"
    "</html> \n";

constexpr int kFontSize = 14;
const QString kFontFile = QStringLiteral("Vazirmatn-Light.ttf");

// The site's text may carry markup but never runs anything.
const QString kPolicy = QStringLiteral("script-src 'none'; object-src 'none'; base-uri 'none'; form-action 'none'");

}  // namespace

VCWebview::VCWebview(QWidget* parent) : ViewController(parent) {}

VCWebview::~VCWebview() = default;

QString VCWebview::pageForFragment(const QString& fragment) {
  // The multi-argument arg() never looks into what it put in, so a "%1" or "%@" of the fragment stays.
  return QString::fromUtf8(kTemplate).arg(PrefSetting::getFontName(), QString::number(kFontSize), fragment,
                                          WebViewProfile::bundleUrl(kFontFile).toString());
}

void VCWebview::loadView() {
  Ui::VCWebview ui;
  ui.setupUi(this);
  webview = ui.webview;
  webview->setDelegate(this);
  webview->setContentSecurityPolicy(kPolicy);
}

void VCWebview::viewDidLoad() {
  switch (type_) {
    case 3:
      qCInfo(lcAccount) << "type = html";
      // The site's relative links and pictures are the site's.
      load(pageForFragment(value_), QUrl(Config::siteUrl() + QLatin1Char('/')));
      break;
    case 2:
      qCInfo(lcAccount) << "type = url";
      break;
    case 1: {
      qCInfo(lcAccount) << "type = file";
      // A name of the bundle, never a way out of it.
      if (value_.isEmpty() || value_.contains(QLatin1Char('/')) || value_.contains(QLatin1Char('\\'))) break;
      QFile file(Files::resource(value_ + QStringLiteral(".html")));
      if (!file.open(QIODevice::ReadOnly)) break;
      QStringDecoder decoder(QStringDecoder::Utf8);
      const QString text = decoder.decode(file.readAll());
      if (decoder.hasError()) break;
      load(text, WebViewProfile::bundleUrl());
      break;
    }
    default:
      break;
  }
}

void VCWebview::load(const QString& html, const QUrl& baseUrl) {
  loadPending_ = true;
  webview->loadHTMLString(html, baseUrl);
}

bool VCWebview::shouldStartLoadWithRequest(WebView* webView, const QUrl& url, WebViewNavigationType type) {
  (void)webView;
  if (type == WebViewNavigationType::LinkClicked) {
    SystemLauncher::openLink(url);
    return false;
  }
  // Nothing else (a form, a refresh, a redirect of the page) takes the view away from the page.
  const bool ownLoad = loadPending_;
  loadPending_ = false;
  return ownLoad;
}
