#include "platform/SchemeHandler.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace SchemeHandler {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
namespace {
// Qt's own search for a browser, done first: when it finds none it writes the whole link to the log, and payment
// and promotion links carry the user's credentials.
bool hasBrowser() {
  for (const char* name : {"DEFAULT_BROWSER", "BROWSER"})
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  // The search path is walked once for each value it takes.
  static QHash<QByteArray, bool> found;
  const QByteArray path = qgetenv("PATH");
  if (auto it = found.constFind(path); it != found.cend()) return *it;
  bool any = false;
  for (const char* program : {"xdg-open", "google-chrome", "firefox", "mozilla", "opera"})
    if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
      any = true;
      break;
    }
  found.insert(path, any);
  return any;
}

// The launcher behind QDesktopServices starts detached and reports success even when nothing takes the URL,
// so ask the desktop's own registry first.
bool desktopHandles(const QString& scheme) {
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return true;
  QProcess process;
  process.start(query,
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
  if (!process.waitForFinished(3000) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    return true;
  }
  return !process.readAllStandardOutput().trimmed().isEmpty();
}

// The registry is asked once for each scheme: the query starts a program and may wait seconds.
bool desktopHandlesOnce(const QString& scheme) {
  static QHash<QString, bool> answers;
  if (auto it = answers.constFind(scheme); it != answers.cend()) return *it;
  const bool handled = desktopHandles(scheme);
  answers.insert(scheme, handled);
  return handled;
}
}  // namespace
#endif

bool canOpen(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return hasBrowser();
#endif
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file"))
    return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return desktopHandlesOnce(scheme);
#else
  return true;
#endif
}

}  // namespace SchemeHandler
