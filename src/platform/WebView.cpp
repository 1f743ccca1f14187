#include "platform/WebView.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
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

// How soon the page is first asked for the size of a new text, and how seldom at most while it is parsed.
constexpr int kFirstSettleMs = 25;
constexpr int kLastSettleMs = 1000;

}  // namespace

WebView::WebView(QWidget* parent)
    : QWidget(parent),
      view_(WebViewPool::take()),
      page_(static_cast<WebViewPage*>(view_->page())),
      settle_(new QTimer(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->show();
  page_->setOwner(this);
  // Nothing of the page's earlier views to go back to.
  page_->history()->clear();
  connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    // The engine may name an earlier load that the new text's overlapped (a kept page's emptying) and report none for
    // the text itself: the page is asked what it shows.
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
      if (!shownText_.isEmpty()) measure(true);
      return;
    }
    // The loads of texts this view did not give, as the empty one of a kept page, are none of its own.
    if (WebViewDocuments::isDocumentUrl(info.url()) && info.url() != shownText_) return;
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
      if (info.url() == shownText_) settling_ = false;  // refused or failed: the page will not show it
      // -3 is an aborted load: a refused navigation, not a failure.
      if (delegate_ && info.errorDomain() != QWebEngineLoadingInfo::NoErrorDomain && info.errorCode() != -3)
        delegate_->webViewDidFailLoad(this);
    }
  });
  // The progress is full as the page's load event ends, a moment before the engine tells the finished load: the page is
  // asked already, and a complete text is told from that answer.
  connect(page_, &QWebEnginePage::loadProgress, this, [this](int progress) {
    if (progress == 100 && !shownText_.isEmpty() && !loadTold_) measure();
  });
  // A reported size may still be the text's before: the page is asked whose it is.
  connect(page_, &QWebEnginePage::contentsSizeChanged, this, [this] {
    if (!shownText_.isEmpty()) measure();
  });
  settle_->setSingleShot(true);
  connect(settle_, &QTimer::timeout, this, [this] { measure(); });
  // The engine makes the widget that takes the input only when it first shows a page.
  watchEngineWidgets(view_, true);
}

WebView::~WebView() {
  watchEngineWidgets(view_, false);
  disconnect(page_, nullptr, this, nullptr);
  WebViewPool::giveBack(view_);
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseUrl) {
  // Shrunk, the view lets the text take the height it needs rather than the view's; its height is the new text's to
  // tell, even when it is the same as the text's before.
  if (sizesToContent_) setFixedHeight(1);
  contentHeight_ = 0;
  textSeen_ = false;
  loadTold_ = false;
  settling_ = true;
  page_->showText(withHead(html, baseUrl, contentSecurityPolicy_).toUtf8(),
                  baseUrl.isEmpty() ? QUrl(QStringLiteral("about:blank")) : baseUrl);
  shownText_ = page_->textUrl();
  settle_->start(kFirstSettleMs);
}

// Asked in the application's world, which answers also where the page's scripts are off. Only an answer from the text
// this view loaded last counts (and, once the page has shown it, from where a link of it led).
void WebView::measure(bool afterLoad) {
  page_->runJavaScript(QStringLiteral("[location.href, document.readyState, "
                                      "document.documentElement ? document.documentElement.scrollHeight : 0]"),
                       QWebEngineScript::ApplicationWorld,
                       [view = QPointer<WebView>(this), text = shownText_, afterLoad](const QVariant& answer) {
                         if (!view || view->shownText_ != text) return;  // a newer load has begun
                         view->takeMeasure(answer.toList(), afterLoad);
                       });
}

void WebView::takeMeasure(const QVariantList& answer, bool afterLoad) {
  const QUrl at(answer.value(0).toString());
  const bool own = at == shownText_;
  const bool loaded = answer.value(1).toString() == QLatin1String("complete");
  textSeen_ = textSeen_ || own;
  // Until the page shows the text it is asked again soon; then, until the text has loaded, less and less often.
  if (own && loaded) settling_ = false;
  if (!settling_)
    settle_->stop();
  else if (!settle_->isActive())
    settle_->start(textSeen_ ? std::min(2 * settle_->interval(), kLastSettleMs) : kFirstSettleMs);
  if (!own && (!textSeen_ || WebViewDocuments::isDocumentUrl(at))) return;
  onContentsSize(QSizeF(0, answer.value(2).toDouble()));
  // The load is told after its height: once for the text, and for each load of a page that a link of it led to.
  if (!loaded || (own && loadTold_) || (!own && !afterLoad)) return;
  loadTold_ = loadTold_ || own;
  if (delegate_) delegate_->webViewDidFinishLoad(this);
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

void WebView::setWebChannel(QWebChannel* channel) { page_->setChannel(channel); }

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
