/*
 * Holds the map key process-wide in a function-local static; the last provided key wins.
 */
#include "platform/MapServices.h"

namespace {
QString& key() {
  static QString value;
  return value;
}
}  // namespace

namespace MapServices {
void provideAPIKey(const QString& k) { key() = k; }
QString apiKey() { return key(); }
}  // namespace MapServices
