/*
 * Returns build-time constants as strings. The site, stats and map tile addresses live in
 * function-local statics that start at the build value and can be replaced; every other getter
 * returns the compiled value.
 */
#include "platform/Config.h"

#include "BuildConfig.h"

namespace {
QString& siteUrlValue() {
  // Built on the first call, so a setter called before any getter still replaces the build value.
  static QString url = QStringLiteral(TARVEX_SITE_URL);
  return url;
}
QString& statsUrlValue() {
  static QString url = QStringLiteral(TARVEX_STATS_URL);
  return url;
}
QString& mapTileUrlValue() {
  static QString url = QStringLiteral(TARVEX_MAP_TILE_URL);
  return url;
}
}  // namespace

namespace Config {
QString siteUrl() { return siteUrlValue(); }
void setSiteUrl(const QString& url) { siteUrlValue() = url; }
QString statsUrl() { return statsUrlValue(); }
void setStatsUrl(const QString& url) { statsUrlValue() = url; }
QString mapKey() { return QStringLiteral(TARVEX_MAP_KEY); }
QString webMapKey() { return QStringLiteral(TARVEX_WEB_MAP_KEY); }
QString pushAppId() { return QStringLiteral(TARVEX_PUSH_APP_ID); }
QString mapTileUrl() { return mapTileUrlValue(); }
void setMapTileUrl(const QString& url) { mapTileUrlValue() = url; }
QString mapScriptUrl() { return QStringLiteral(TARVEX_MAP_SCRIPT_URL); }
QString mapWebUrl() { return QStringLiteral(TARVEX_MAP_WEB_URL); }
QString bundleIdentifier() { return QStringLiteral(TARVEX_BUNDLE_ID); }
QString bundleVersion() { return QStringLiteral(TARVEX_VERSION); }
}  // namespace Config
