/*
 * Thin wrappers over uname, QSysInfo, QFileInfo and QFontDatabase.
 */
#include "platform/SystemFacts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <sys/utsname.h>
#endif

namespace SystemFacts {

QString deviceName() {
#ifdef Q_OS_UNIX
  struct utsname name {};
  // uname is tried only on Unix systems; elsewhere, or when it fails, the architecture Qt reports
  // is used.
  if (uname(&name) == 0) return QString::fromUtf8(name.machine);
#endif
  return QSysInfo::currentCpuArchitecture();
}

QString osVersion() {
  const QString product = QSysInfo::productVersion();
  // Qt's "unknown" product version counts as none.
  if (!product.isEmpty() && product != QLatin1String("unknown")) return product;
  return QSysInfo::kernelVersion();
}

bool fileExists(const QString& path) { return QFileInfo::exists(path); }

bool addFont(const QString& path) { return QFontDatabase::addApplicationFont(path) >= 0; }

}  // namespace SystemFacts
