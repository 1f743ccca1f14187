#include "core/DBHelper.h"

#include "core/CoreLog.h"
#include "platform/Files.h"
#include "platform/Sqlite.h"
#include "platform/SystemFacts.h"

QStringList DBHelper::getAllState() const {
  QStringList names;
  const QString path = Files::documentsFolder() + QStringLiteral("/state.sqlite");
  // Opening never creates the file, so a failed copy at launch stays visible as an empty list.
  if (!SystemFacts::fileExists(path)) return names;
  SqliteDb db;
  if (!db.open(path, true)) return names;
  SqliteStatement rows = db.prepare(QStringLiteral("SELECT * FROM ostan ORDER BY id"));
  if (!rows.isValid()) qCWarning(lcCore).noquote() << "Provinces not readable:" << db.lastError();
  while (rows.step()) {
    const QString name = rows.text("name");
    qCDebug(lcCore).noquote() << name;
    names.append(name);
  }
  return names;
}
