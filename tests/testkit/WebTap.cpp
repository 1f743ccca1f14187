#include "WebTap.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QUrl>
#include <QWebEngineView>
#include <memory>
#include <optional>

#include "Wait.h"
#include "platform/WebView.h"

namespace {

// The engine's widget that takes the pointer, once it covers the point; nullptr before.
QWidget* inputTarget(QWidget* view, QPoint at) {
  auto* engine = qobject_cast<QWebEngineView*>(view);
  if (!engine) engine = view->findChild<QWebEngineView*>();
  QWidget* target = engine ? engine->focusProxy() : nullptr;
  if (!target || !target->rect().contains(target->mapFromGlobal(view->mapToGlobal(at)))) return nullptr;
  return target;
}

}  // namespace

bool tapWeb(QWidget* view, QPoint at) {
  QWidget* target = inputTarget(view, at);
  if (!target) return false;
  const QPointF local = target->mapFromGlobal(view->mapToGlobal(at));
  const QPointF global = view->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(target, &release);
  return true;
}

bool tapWebUntil(QWidget* view, QPoint at, const std::function<bool()>& done, int tries) {
  for (int i = 0; i < tries && !done(); ++i) {
    // Right after a finished load the engine's widget may not be there yet, or not yet as tall as its view.
    if (!waitUntil([&] { return inputTarget(view, at) != nullptr; }, 10000)) return false;
    tapWeb(view, at);
    if (waitUntil(done, 2000)) return true;
  }
  return done();
}

QString stackedLinks(const QList<QUrl>& urls) {
  QString html;
  for (const QUrl& url : urls)
    html += QStringLiteral("<a href=\"%1\" style=\"display:block;height:100px\">%2</a>")
                .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), url.scheme());
  return html;
}

QPoint stackedLinkPoint(int index) { return {40, 8 + 50 + 100 * index}; }

QVariant runInPage(WebView* view, const QString& script, int timeoutMs) {
  // Shared with the callback: a late answer must not write into a frame that is gone.
  auto answer = std::make_shared<std::optional<QVariant>>();
  view->evaluateJavaScript(script, [answer](const QVariant& value) { *answer = value; });
  waitUntil([&] { return answer->has_value(); }, timeoutMs);
  return answer->value_or(QVariant());
}
