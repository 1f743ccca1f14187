#include "platform/WebViewPage.h"

#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "platform/PlatformLog.h"
#include "platform/WebView.h"
#include "platform/WebViewDocuments.h"
#include "platform/WebViewProfile.h"

namespace {
WebViewNavigationType navigationType(QWebEnginePage::NavigationType type) {
  switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
      return WebViewNavigationType::LinkClicked;
    case QWebEnginePage::NavigationTypeFormSubmitted:
      return WebViewNavigationType::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
      return WebViewNavigationType::BackForward;
    case QWebEnginePage::NavigationTypeReload:
      return WebViewNavigationType::Reload;
    default:
      return WebViewNavigationType::Other;
  }
}

// What every page does whatever its own scripts: a picture marked as decoration (alt="") that fails to load takes no
// place, where the engine would keep its margins; and a link to a place in the page ("#part") scrolls there, where
// the base address a screen gives would make it a link to the site. The application's own world runs it, also on
// pages whose scripts are off, out of their scripts' reach.
QWebEngineScript pageBehaviourScript() {
  QWebEngineScript script;
  script.setName(QStringLiteral("tarvex-page-behaviour"));
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(
      QStringLiteral("document.addEventListener('error', function (e) {"
                     "  var t = e.target;"
                     "  if (t && t.tagName === 'IMG' && t.getAttribute('alt') === '') t.remove();"
                     "}, true);"
                     "document.addEventListener('click', function (e) {"
                     "  var a = e.target && e.target.closest ? e.target.closest('a[href^=\"#\"]') : null;"
                     "  if (!a) return;"
                     "  e.preventDefault();"
                     "  var name = a.getAttribute('href').slice(1);"
                     "  try { name = decodeURIComponent(name); } catch (x) {}"
                     "  var t = name ? (document.getElementById(name) || document.getElementsByName(name)[0]) : null;"
                     "  if (t) t.scrollIntoView(); else if (!name) window.scrollTo(0, 0);"
                     "}, true);"));
  return script;
}

const QByteArray kEmptyText = QByteArrayLiteral("<!DOCTYPE html><html></html>");

}  // namespace

// Stands for the new window just long enough to learn where it would go; it never loads anything itself.
class WebViewPage::Popup : public QWebEnginePage {
 public:
  explicit Popup(WebViewPage* opener) : QWebEnginePage(opener->profile(), opener), opener_(opener) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    deleteLater();
    if (!url.isLocalFile() && opener_->ask(url, NavigationTypeLinkClicked)) opener_->load(url);
    return false;
  }

 private:
  WebViewPage* opener_;
};

WebViewPage::WebViewPage(QObject* parent) : QWebEnginePage(WebViewProfile::shared(), parent) {
  QWebEngineSettings* s = settings();
  s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
  s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  // Pages that follow one another in a kept page share their origin: none keeps anything for the next.
  s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
  scripts().insert(pageBehaviourScript());
  connect(this, &QWebEnginePage::featurePermissionRequested, this,
          [this](const QUrl& origin, QWebEnginePage::Feature feature) {
            setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
          });
}

WebViewPage::~WebViewPage() { WebViewDocuments::drop(text_); }

void WebViewPage::setOwner(WebView* owner) { owner_ = owner; }

void WebViewPage::showText(const QByteArray& html, const QUrl& reportedUrl) {
  const QUrl previous = text_;
  text_ = WebViewDocuments::put(html);
  reported_ = reportedUrl;
  textPending_ = true;
  load(text_);
  WebViewDocuments::drop(previous);
}

void WebViewPage::setChannel(QWebChannel* channel) {
  hadChannel_ = hadChannel_ || channel;
  setWebChannel(channel, QWebEngineScript::MainWorld);
}

void WebViewPage::reset() {
  owner_ = nullptr;
  settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  showText(kEmptyText, QUrl(QStringLiteral("about:blank")));
}

bool WebViewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (url.isLocalFile()) {
    qCWarning(lcPlatform) << "refused a local file:" << url.toString(QUrl::RemoveQuery);
    return false;
  }
  if (!isMainFrame) return true;
  if (url == text_ && textPending_) {
    textPending_ = false;
    // The owner hears of its text by the address it gave, not by where it is served.
    return !owner_ || owner_->askDelegate(reported_, WebViewNavigationType::Other);
  }
  return ask(url, type);
}

bool WebViewPage::ask(const QUrl& url, NavigationType type) const {
  return owner_ && owner_->askDelegate(url, navigationType(type));
}

QWebEnginePage* WebViewPage::createWindow(WebWindowType) { return new Popup(this); }

void WebViewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                           const QString& source) {
  if (level == ErrorMessageLevel) qCInfo(lcPlatform).noquote() << "page:" << message << source << line;
}
