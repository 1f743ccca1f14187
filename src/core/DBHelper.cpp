#include "core/DBHelper.h"

#include <QDebug>
#include <QFileInfo>

#include "platform/Files.h"
#include "platform/Sqlite.h"

QStringList DBHelper::getAllState() const {
  QStringList names;
  const QString path = Files::documentsFolder() + QStringLiteral("/state.sqlite");
  // Opening never creates the file, so a failed copy at launch stays visible as an empty list.
  if (!QFileInfo::exists(path)) return names;
  SqliteDb db;
  if (!db.open(path, true)) return names;
  SqliteStatement rows = db.prepare(QStringLiteral("SELECT * FROM ostan ORDER BY id"));
  if (!rows.isValid()) qWarning().noquote() << "Provinces not readable:" << db.lastError();
  while (rows.step()) {
    const QString name = rows.text("name");
    qDebug().noquote() << name;
    names.append(name);
  }
  return names;
}
