#include "platform/SchemeHandler.h"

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
  for (const char* program : {"xdg-open", "google-chrome", "firefox", "mozilla", "opera"})
    if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) return true;
  return false;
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
  // The launcher behind QDesktopServices starts detached and reports success even when nothing takes the URL,
  // so ask the desktop's own registry first.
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
#else
  return true;
#endif
}

}  // namespace SchemeHandler
