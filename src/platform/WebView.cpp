#include "platform/WebView.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cmath>

#include "platform/WebViewProfile.h"

namespace {
Q_LOGGING_CATEGORY(lcWeb, "tarvex.platform.web")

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

// The policy goes first in the document (after a doctype, which must stay first) so it covers everything after it.
QString withPolicy(const QString& html, const QString& policy) {
  if (policy.isEmpty()) return html;
  const QString meta =
      QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"%1\">").arg(policy.toHtmlEscaped());
  static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = doctype.match(html);
  const qsizetype at = m.hasMatch() ? m.capturedEnd() : 0;
  return html.left(at) + meta + html.mid(at);
}

}  // namespace

// The engine's page: asks the view's delegate before main-frame navigations and keeps local files out of reach.
class WebViewPage : public QWebEnginePage {
 public:
  WebViewPage(WebView* owner, QWebEngineProfile* profile) : QWebEnginePage(profile, owner), owner_(owner) {
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
              setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
  }

  // The load of a text asks the delegate with the text's base URL instead of the engine's data address.
  void expectText(const QUrl& baseUrl) {
    pendingText_ = baseUrl.isEmpty() ? QUrl(QStringLiteral("about:blank")) : baseUrl;
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (url.isLocalFile()) {
      qCWarning(lcWeb) << "refused a local file:" << url.toString(QUrl::RemoveQuery);
      return false;
    }
    if (!isMainFrame) return true;
    if (!pendingText_.isEmpty()) {
      const QUrl reported = pendingText_;
      pendingText_.clear();
      return owner_->askDelegate(reported, WebViewNavigationType::Other);
    }
    return owner_->askDelegate(url, navigationType(type));
  }

  // A link that asks for a new window is a clicked link of this view.
  QWebEnginePage* createWindow(WebWindowType) override { return new Popup(this); }

  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    if (level == ErrorMessageLevel) qCInfo(lcWeb).noquote() << "page:" << message << source << line;
  }

 private:
  // Stands for the new window just long enough to learn where it would go; it never loads anything itself.
  class Popup : public QWebEnginePage {
   public:
    explicit Popup(WebViewPage* opener) : QWebEnginePage(opener->profile(), opener), opener_(opener) {}

   protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
      deleteLater();
      if (!url.isLocalFile() && opener_->owner_->askDelegate(url, WebViewNavigationType::LinkClicked))
        opener_->load(url);
      return false;
    }

   private:
    WebViewPage* opener_;
  };

  WebView* owner_;
  QUrl pendingText_;
};

WebView::WebView(QWidget* parent)
    : QWidget(parent), view_(new QWebEngineView(this)), page_(new WebViewPage(this, WebViewProfile::shared())) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setPage(page_);
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    if (!delegate_) return;
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
      delegate_->webViewDidFinishLoad(this);
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
               info.errorDomain() != QWebEngineLoadingInfo::NoErrorDomain && info.errorCode() != -3) {
      // -3 is an aborted load: a refused navigation, not a failure.
      delegate_->webViewDidFailLoad(this);
    }
  });
  connect(page_, &QWebEnginePage::contentsSizeChanged, this, &WebView::onContentsSize);
  // The engine makes the widget that takes the input only when it first shows a page.
  watchEngineWidgets(view_);
}

WebView::~WebView() {
  // The page goes before the view that shows it.
  view_->setPage(nullptr);
  delete page_;
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseUrl) {
  if (sizesToContent_) setFixedHeight(1);
  page_->expectText(baseUrl);
  page_->setHtml(withPolicy(html, contentSecurityPolicy_), baseUrl);
}

void WebView::setJavaScriptEnabled(bool enabled) {
  page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

bool WebView::javaScriptEnabled() const {
  return page_->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled);
}

void WebView::setSizesToContent(bool on) {
  sizesToContent_ = on;
  if (on && contentHeight_ > 0) setFixedHeight(contentHeight_);
}

QString WebView::title() const { return page_->title(); }

void WebView::evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> callback) {
  if (callback)
    page_->runJavaScript(script, QWebEngineScript::MainWorld, std::move(callback));
  else
    page_->runJavaScript(script, QWebEngineScript::MainWorld);
}

void WebView::setWebChannel(QWebChannel* channel) { page_->setWebChannel(channel, QWebEngineScript::MainWorld); }

bool WebView::askDelegate(const QUrl& url, WebViewNavigationType type) {
  return !delegate_ || delegate_->shouldStartLoadWithRequest(this, url, type);
}

void WebView::onContentsSize(const QSizeF& size) {
  const int height = static_cast<int>(std::ceil(size.height()));
  if (height == contentHeight_) return;
  contentHeight_ = height;
  if (sizesToContent_) setFixedHeight(height);
  if (delegate_) delegate_->webViewContentHeightDidChange(this, height);
}

void WebView::watchEngineWidgets(QObject* object) {
  if (!object->isWidgetType()) return;
  object->installEventFilter(this);
  for (QObject* child : object->children()) watchEngineWidgets(child);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded) watchEngineWidgets(static_cast<QChildEvent*>(event)->child());
  if (event->type() == QEvent::Wheel && passWheelOn(event)) return true;
  return QWidget::eventFilter(watched, event);
}

// The engine takes the wheel even when it has nothing to scroll, as when the view is as tall as its content.
bool WebView::passWheelOn(QEvent* event) {
  if (!sizesToContent_) return false;
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      QCoreApplication::sendEvent(area->verticalScrollBar(), event);
      return true;
    }
  }
  return false;
}
