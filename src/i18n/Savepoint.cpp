#include "i18n/Savepoint.h"

#include "platform/Sqlite.h"

Savepoint::Savepoint(SqliteDb& db, const QString& name)
    : db_(db), name_(name), open_(db.exec(QStringLiteral("SAVEPOINT %1").arg(name))) {}

Savepoint::~Savepoint() {
  // A release that cannot commit leaves the transaction open; closing the connection then rolls it back.
  if (open_) db_.exec(QStringLiteral("RELEASE %1").arg(name_));
}

void Savepoint::rollback() {
  if (open_) db_.exec(QStringLiteral("ROLLBACK TO %1").arg(name_));
}
