#include "platform/OwnerOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/PlatformLog.h"

namespace OwnerOnlyFile {

namespace {
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

bool write(const QString& path, const QByteArray& bytes, QString* error) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  // Owner-only before any byte is written; the rename keeps these permissions.
  file.setPermissions(kOwnerOnly);
  file.write(bytes);
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  QFile::setPermissions(path, kOwnerOnly);
  return true;
}

void tidy(const QString& path) {
  const QFileInfo info(path);
  if (info.exists()) QFile::setPermissions(path, kOwnerOnly);
  // The atomic write names its temporary file after the target with six random letters or digits.
  const QRegularExpression temporary(
      QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
  const QDir folder = info.absoluteDir();
  for (const QString& name : folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
    if (!temporary.match(name).hasMatch()) continue;
    if (QFile::remove(folder.filePath(name)))
      qCInfo(lcPlatform).noquote() << "Removed the leftover of an unfinished write:" << name;
  }
}

}  // namespace OwnerOnlyFile
