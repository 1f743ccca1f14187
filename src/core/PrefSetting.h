#pragma once

#include <QString>

#include "platform/Json.h"

// The application's door to its stored preferences: texts, arrays and dictionaries under fixed keys.
class PrefSetting {
 public:
  void WriteKey(const QString& key, const QString& data);
  // The stored text, or "N/A" when the key holds nothing.
  QString ReadKey(const QString& key) const;
  void WriteArrKey(const QString& key, const Json& arr);
  // A copy of the stored array; an empty array when the key holds nothing.
  Json ReadArrKey(const QString& key) const;
  void WriteDicKey(const QString& key, const Json& dic);
  // The stored dictionary, or a null Json when the key holds nothing.
  Json ReadDicKey(const QString& key) const;
};
