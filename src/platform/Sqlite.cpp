/*
 * Owning wrappers over a SQLite connection and its prepared statements: each SqliteStatement
 * finalises its handle when destroyed or overwritten by a move. Every method checks its handle
 * first, so a closed database or a failed prepare gives false, empty text, 0 or -1.
 */
#include "platform/Sqlite.h"

#include <sqlite3.h>

#include <cstring>

SqliteDb::~SqliteDb() { close(); }

bool SqliteDb::open(const QString& path, bool readOnly) {
  close();
  // Neither flag carries SQLITE_OPEN_CREATE, so a missing file fails rather than being made.
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite may hand back a handle even when opening fails; close frees it and resets db_.
    close();
    return false;
  }
  return true;
}

void SqliteDb::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteDb::exec(const QString& sql) {
  return db_ && sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDb::prepare(const QString& sql) {
  sqlite3_stmt* stmt = nullptr;
  // Only the first statement of the text is compiled; any after it are ignored.
  if (!db_ || sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
    if (stmt) sqlite3_finalize(stmt);
    return SqliteStatement();
  }
  return SqliteStatement(stmt);
}

QString SqliteDb::lastError() const {
  return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("database not open");
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  if (stmt_) sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::bind(int index, const QVariant& value) {
  if (!stmt_) return *this;
  // Integer types and Bool bind as 64-bit values, true as 1; other types, ULongLong included, bind
  // as their text.
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
      sqlite3_bind_int64(stmt_, index, value.toLongLong());
      break;
    case QMetaType::Double:
      sqlite3_bind_double(stmt_, index, value.toDouble());
      break;
    default:
      if (value.isNull()) {
        sqlite3_bind_null(stmt_, index);
      } else {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 dies at the end of this block.
        sqlite3_bind_text(stmt_, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
      }
  }
  return *this;
}

SqliteStatement& SqliteStatement::bindUtf8(int index, std::string_view text) {
  if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
  return *this;
}

bool SqliteStatement::step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }

bool SqliteStatement::run() {
  if (!stmt_) return false;
  const int rc = sqlite3_step(stmt_);
  // SQLITE_ROW counts as completion, so a statement yielding rows stops after its first.
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void SqliteStatement::reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // Clearing the bindings too means the next run starts with every parameter NULL.
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnIndex(const char* name) const {
  if (!stmt_) return -1;
  const int n = sqlite3_column_count(stmt_);
  for (int i = 0; i < n; ++i)
    if (std::strcmp(sqlite3_column_name(stmt_, i), name) == 0) return i;
  return -1;
}

QString SqliteStatement::text(int column) const {
  if (!stmt_ || column < 0) return {};
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The byte count is read after the text so it measures the UTF-8 form; a NULL column gives a
  // null QString.
  return t ? QString::fromUtf8(t, sqlite3_column_bytes(stmt_, column)) : QString();
}

long long SqliteStatement::integer(int column) const {
  return stmt_ && column >= 0 ? sqlite3_column_int64(stmt_, column) : 0;
}
