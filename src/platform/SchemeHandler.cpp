#include "platform/SchemeHandler.h"

#include <QProcess>
#include <QStandardPaths>

namespace SchemeHandler {

bool canOpen(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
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
