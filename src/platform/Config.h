#pragma once

#include <QString>

// The per-site build constants. The site, usage report and map tile addresses can be changed at run time, so
// tests can point the whole application at a fake site.
namespace Config {
QString siteUrl();
void setSiteUrl(const QString& url);
QString statsUrl();
void setStatsUrl(const QString& url);
QString mapKey();
QString webMapKey();
QString pushAppId();
QString mapTileUrl();
void setMapTileUrl(const QString& url);
QString mapScriptUrl();
// The web map that the ad page's "open map" and "route" links lead to (no trailing /).
QString mapWebUrl();
QString bundleIdentifier();
QString bundleVersion();
}  // namespace Config
