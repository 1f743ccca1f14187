#pragma once

#include <QString>

#include "platform/Json.h"

// JSON text <-> values. toDic gives an object or an array, or a null Json for "nothing" (no text, not
// JSON, or a bare value at the top level).
class ParseData {
 public:
  Json toDic(const QString& text) const;
  // Pretty-printed JSON text, or a null QString when the value cannot be written.
  QString dic2Json(const Json& dic) const;
};
