#include "platform/WebView.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/WebViewDocuments.h"
#include "platform/WebViewPage.h"
#include "platform/WebViewPool.h"

namespace {

// The base and the policy go first in the document (after a doctype, which must stay first): the base ahead of the
// policy, which may allow no base, and the policy ahead of everything it covers.
QString withHead(const QString& html, const QUrl& baseUrl, const QString& policy) {
  QString head;
  if (!baseUrl.isEmpty())
    head += QStringLiteral("<base href=\"%1\">").arg(baseUrl.toString(QUrl::FullyEncoded).toHtmlEscaped());
  if (!policy.isEmpty())
    head += QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"%1\">").arg(policy.toHtmlEscaped());
  if (head.isEmpty()) return html;
  static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = doctype.match(html);
  const qsizetype at = m.hasMatch() ? m.capturedEnd() : 0;
  return html.left(at) + head + html.mid(at);
}

}  // namespace

WebView::WebView(QWidget* parent)
    : QWidget(parent), view_(WebViewPool::take()), page_(static_cast<WebViewPage*>(view_->page())) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->show();
  page_->setOwner(this);
  // Nothing of the page's earlier views to go back to.
  page_->history()->clear();
  connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    // The loads of texts this view did not give, as the empty one of a kept page, are none of its own.
    if (WebViewDocuments::isDocumentUrl(info.url()) && info.url() != shownText_) return;
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
      didFinishLoad();
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && delegate_ &&
               info.errorDomain() != QWebEngineLoadingInfo::NoErrorDomain && info.errorCode() != -3) {
      // -3 is an aborted load: a refused navigation, not a failure.
      delegate_->webViewDidFailLoad(this);
    }
  });
  connect(page_, &QWebEnginePage::contentsSizeChanged, this, [this](const QSizeF& size) {
    if (sizeIsOwn_) onContentsSize(size);
  });
  // The engine makes the widget that takes the input only when it first shows a page.
  watchEngineWidgets(view_, true);
}

WebView::~WebView() {
  watchEngineWidgets(view_, false);
  disconnect(page_, nullptr, this, nullptr);
  WebViewPool::giveBack(view_);
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseUrl) {
  if (sizesToContent_) setFixedHeight(1);
  sizeIsOwn_ = false;
  page_->showText(withHead(html, baseUrl, contentSecurityPolicy_).toUtf8(),
                  baseUrl.isEmpty() ? QUrl(QStringLiteral("about:blank")) : baseUrl);
  shownText_ = page_->textUrl();
}

// The sizes the engine reports come with its frames, later than the load and not at all when the new page is as large
// as the one before (which, in a kept page, is not this view's): the page's own height is asked once it has loaded,
// in the application's world (it answers also where the page's scripts are off), and the load is told after it.
void WebView::didFinishLoad() {
  page_->runJavaScript(QStringLiteral("document.documentElement ? document.documentElement.scrollHeight : 0"),
                       QWebEngineScript::ApplicationWorld,
                       [view = QPointer<WebView>(this), text = shownText_](const QVariant& height) {
                         if (!view || view->shownText_ != text) return;  // a newer load has begun
                         view->sizeIsOwn_ = true;
                         view->onContentsSize(QSizeF(0, height.toDouble()));
                         if (view->delegate_) view->delegate_->webViewDidFinishLoad(view);
                       });
}

void WebView::setJavaScriptEnabled(bool enabled) {
  page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

bool WebView::javaScriptEnabled() const {
  return page_->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled);
}

void WebView::setSizesToContent(bool on) {
  sizesToContent_ = on;
  if (on && contentHeight_ > 0) setFixedHeight(std::min(contentHeight_, tallest()));
}

int WebView::tallest() const { return static_cast<int>(kTallest / std::max(1.0, devicePixelRatioF())); }

QString WebView::title() const {
  // A kept page may still show what an earlier view gave it.
  if (WebViewDocuments::isDocumentUrl(page_->url()) && page_->url() != shownText_) return {};
  // A page without a title of its own is named by its address: a served text's is no name.
  const QString title = page_->title();
  return WebViewDocuments::isDocumentUrl(QUrl(title)) ? QString() : title;
}

bool WebView::isSystemLink(const QUrl& url) {
  static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"),
                                   QStringLiteral("sms"), QStringLiteral("mailto")};
  return schemes.contains(url.scheme().toLower());
}

void WebView::evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> callback) {
  if (!callback) {
    page_->runJavaScript(script, QWebEngineScript::MainWorld);
    return;
  }
  // The page outlives the view in the pool: an answer that comes after the view is gone is dropped.
  page_->runJavaScript(script, QWebEngineScript::MainWorld,
                       [view = QPointer<WebView>(this), callback = std::move(callback)](const QVariant& result) {
                         if (view) callback(result);
                       });
}

void WebView::setWebChannel(QWebChannel* channel) { page_->setWebChannel(channel, QWebEngineScript::MainWorld); }

bool WebView::askDelegate(const QUrl& url, WebViewNavigationType type) {
  return !delegate_ || delegate_->shouldStartLoadWithRequest(this, url, type);
}

void WebView::onContentsSize(const QSizeF& size) {
  const int height = static_cast<int>(std::ceil(size.height()));
  if (height == contentHeight_) return;
  contentHeight_ = height;
  if (sizesToContent_) setFixedHeight(std::min(height, tallest()));
  if (delegate_) delegate_->webViewContentHeightDidChange(this, height);
}

void WebView::watchEngineWidgets(QObject* object, bool on) {
  if (!object->isWidgetType()) return;
  if (on)
    object->installEventFilter(this);
  else
    object->removeEventFilter(this);
  for (QObject* child : object->children()) watchEngineWidgets(child, on);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded) watchEngineWidgets(static_cast<QChildEvent*>(event)->child(), true);
  if (event->type() == QEvent::Wheel && passWheelOn(event)) return true;
  return QWidget::eventFilter(watched, event);
}

// The engine takes the wheel even when it has nothing to scroll, as when the view is as tall as its content.
bool WebView::passWheelOn(QEvent* event) {
  const bool plainAround =
      plainWheelScrollsAround_ && !(static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier);
  if (!sizesToContent_ && !plainAround) return false;
  if (!plainAround && contentHeight_ > tallest()) {
    // Taller than the view can be: the content scrolls until it reaches its end in the wheel's direction.
    const double top = page_->scrollPosition().y();
    const bool down = static_cast<QWheelEvent*>(event)->angleDelta().y() < 0;
    if (down ? top + height() < contentHeight_ - 1 : top > 0) return false;
  }
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      QCoreApplication::sendEvent(area->verticalScrollBar(), event);
      return true;
    }
  }
  return false;
}
