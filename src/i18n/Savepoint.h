#pragma once

#include <QString>

class SqliteDb;

// A savepoint of a database connection, released when it goes out of scope: outside a transaction that commits,
// inside one it joins the outer one. rollback() undoes what was done since it was set.
class Savepoint {
 public:
  Savepoint(SqliteDb& db, const QString& name);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  bool isOpen() const { return open_; }
  void rollback();

 private:
  SqliteDb& db_;
  QString name_;
  bool open_;
};
