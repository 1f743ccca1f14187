/*
 * Finds the application's writable documents folder and the folder of bundled resources, and seeds
 * the documents folder with bundled files that are not there yet.
 */
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "BuildConfig.h"

namespace Files {

QString documentsFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // Used when Qt reports no writable application data location.
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share/tarvex");
  const QString path = base + QStringLiteral("/Documents");
  // Made on every call, parents included, so callers can write to the path at once.
  QDir().mkpath(path);
  return path;
}

QString resourcePath() {
  // Looks in order at the environment variable, a bundle folder beside the executable, then the
  // folder fixed at build time.
  const QByteArray env = qgetenv("TARVEX_BUNDLE_DIR");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/bundle");
  if (QFileInfo(beside).isDir()) return beside;
  return QStringLiteral(TARVEX_BUNDLE_DIR);
}

QString resource(const QString& name) { return resourcePath() + QLatin1Char('/') + name; }

bool copyResourceIfMissing(const QString& name) {
  const QString target = documentsFolder() + QLatin1Char('/') + name;
  // An existing file is kept as it is, even when the bundled one differs.
  if (QFileInfo::exists(target)) return true;
  if (!QFile::copy(resource(name), target)) return false;
  // Bundled files may be read-only; the documents copy is the application's to change.
  QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
  return true;
}

}  // namespace Files
