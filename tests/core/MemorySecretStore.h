#pragma once

#include <QString>
#include <functional>
#include <map>

#include "platform/SecretStore.h"

// Stands in for the keyring in tests of callers. A secret counts as stored the moment it is written; beforeChange,
// when set, runs before every write and removal (a test takes its picture of a moment there).
class MemorySecretStore : public SecretStore {
 public:
  bool read(const QString& key, QString* value) override {
    auto it = values.find(key);
    if (it == values.end()) return false;
    *value = it->second;
    return true;
  }
  bool write(const QString& key, const QString& value) override {
    if (beforeChange) beforeChange();
    values[key] = value;
    return true;
  }
  void remove(const QString& key) override {
    if (beforeChange) beforeChange();
    values.erase(key);
  }
  std::map<QString, QString> values;
  std::function<void()> beforeChange;
};
