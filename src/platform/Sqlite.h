#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement;

// A thin SQLite wrapper: a database opened by path, statements with bound values only.
class SqliteDb {
 public:
  SqliteDb() = default;
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens an existing file; readOnly opens it without write access. Never creates a file.
  bool open(const QString& path, bool readOnly = false);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // Runs statements without results (schema, BEGIN/COMMIT); false with lastError() on failure.
  bool exec(const QString& sql);
  SqliteStatement prepare(const QString& sql);
  QString lastError() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// A prepared statement, finalised when it goes out of scope. An invalid one steps to nothing.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  SqliteStatement(SqliteStatement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  ~SqliteStatement();

  bool isValid() const { return stmt_ != nullptr; }
  // Binds by 1-based index: QString, integers, doubles, null QVariant.
  SqliteStatement& bind(int index, const QVariant& value);
  // Binds text that is UTF-8 already, sparing the conversions of bulk inserts.
  SqliteStatement& bindUtf8(int index, std::string_view text);
  // true while a row is there; false at the end or on error.
  bool step();
  // Runs a statement without results: true when it completed.
  bool run();
  void reset();
  int columnIndex(const char* name) const;
  QString text(int column) const;
  QString text(const char* name) const { return text(columnIndex(name)); }
  long long integer(int column) const;
  long long integer(const char* name) const { return integer(columnIndex(name)); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};
