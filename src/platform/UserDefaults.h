#pragma once

#include <QString>
#include <string>
#include <unordered_map>

#include "platform/Json.h"

// The application's key -> JSON value store (the platform's user defaults). The whole store is one JSON
// file in the application's data folder, owner-only (it holds the user record), written atomically on
// every flush. A file that cannot be read (or nests too deep) is set aside and the store starts empty.
class UserDefaults {
 public:
  static UserDefaults& standard();
  // Drops the in-memory store so the next use reads the file again (a restart, for tests).
  static void reloadStandard();
  // The file of the standard store.
  static QString standardPath();

  explicit UserDefaults(const QString& path);

  // The stored value, or nullptr when the key holds nothing.
  const Json* find(const QString& key) const;
  // Stores the value; flush writes the file at once, else the change waits for the next flush. A value equal to the
  // stored one changes nothing: no write, the same revision.
  void set(const QString& key, const Json& value, bool flush = true);
  void remove(const QString& key);
  // Writes pending changes; false (with a log line) when the file could not be written.
  bool synchronize();
  // Forgets every value; the standard store also drops the secrets file kept beside it.
  void clear();
  const QString& path() const { return path_; }
  // Changes with every set, remove and clear, and differs between store instances (a reload), so a reader
  // can keep something derived from a stored value and know when it went stale.
  quint64 revision() const { return revision_; }

 private:
  void load();
  void changed(const std::string& key);
  std::string text();
  QString path_;
  Json values_ = Json::object();
  // Each value's JSON text as last written, so a write serialises only what changed since.
  std::unordered_map<std::string, std::string> texts_;
  bool dirty_ = false;
  quint64 revision_;
};
