/*
 * Converts between JSON text and Json values for the net code. Parsing rejects discarded results
 * and bare top-level values, and writing uses two-space indentation with a logged warning on
 * failure.
 */
#include "net/ParseData.h"

#include "net/NetLog.h"

Json ParseData::toDic(const QString& text) const {
  if (text.isEmpty()) return nullptr;
  Json parsed = json::parse(text.toStdString());
  if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_array())) return nullptr;
  return parsed;
}

QString ParseData::dic2Json(const Json& dic) const {
  try {
    return qs(dic.dump(2));
  } catch (const Json::exception& e) {
    qCWarning(lcNet).noquote() << QStringLiteral("Got an error: %1").arg(QString::fromUtf8(e.what()));
    return {};
  }
}
