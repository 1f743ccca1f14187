#include "WebTap.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWebEngineView>

#include "Wait.h"

bool tapWeb(QWidget* view, QPoint at) {
  auto* engine = qobject_cast<QWebEngineView*>(view);
  if (!engine) engine = view->findChild<QWebEngineView*>();
  QWidget* target = engine ? engine->focusProxy() : nullptr;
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
    if (!tapWeb(view, at)) return false;
    if (waitUntil(done, 1000)) return true;
  }
  return done();
}
