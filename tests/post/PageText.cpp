#include "PageText.h"

#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>
#include <optional>

#include "Wait.h"
#include "platform/WebView.h"

QString pageText(WebView* view, int timeoutMs) {
  auto* engine = view ? view->findChild<QWebEngineView*>() : nullptr;
  if (!engine) return {};
  // Shared with the callback, which may come after a wait that ran out.
  auto text = std::make_shared<std::optional<QString>>();
  engine->page()->toPlainText([text](const QString& shown) { *text = shown; });
  waitUntil([&] { return text->has_value(); }, timeoutMs);
  return text->value_or(QString());
}
