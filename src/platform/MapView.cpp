/*
 * Hosts the bundled map page in a web view and mirrors the widget's state into a MapViewBridge
 * published over a web channel. Setters write bridge properties and emit its change signals for
 * the page, and the page's ready and tap calls come back as bridge signals. Markers register
 * through addMarker and removeMarker, each change resending the whole list, and an optional
 * location manager feeds the my-location dot.
 */
#include "platform/MapView.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWebChannel>

#include "platform/Config.h"
#include "platform/Files.h"
#include "platform/MapMarker.h"
#include "platform/MapViewBridge.h"
#include "platform/WebView.h"
#include "platform/WebViewProfile.h"

namespace {
Q_LOGGING_CATEGORY(lcMap, "tarvex.platform.map", QtInfoMsg)

// Where pictures of the tile address come from, for the page's policy: "{s}" subdomains become a wildcard.
QString tileOrigin() {
  static const QRegularExpression origin(QStringLiteral("^(https?://[^/]+)"));
  const QRegularExpressionMatch m = origin.match(Config::mapTileUrl());
  return m.hasMatch() ? m.captured(1).replace(QStringLiteral("{s}"), QStringLiteral("*")) : QString();
}
}  // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent), web_(new WebView(this)), channel_(new QWebChannel(this)), bridge_(new MapViewBridge(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(web_);

  // Filled before the object is registered and the page loads, so the page finds the tile address
  // and camera set when it first reads them.
  bridge_->tileUrl = Config::mapTileUrl();
  bridge_->camera = {target_.latitude(), target_.longitude(), zoom_};
  connect(bridge_, &MapViewBridge::pageReady, this, [this] { ready_ = true; });
  connect(bridge_, &MapViewBridge::pageTapped, this, [this](double latitude, double longitude) {
    if (delegate_) delegate_->didTapAtCoordinate(this, QGeoCoordinate(latitude, longitude));
  });
  channel_->registerObject(QStringLiteral("bridge"), bridge_);

  web_->setDelegate(this);
  // A map lies inside a longer screen: the wheel scrolls the screen, Ctrl+wheel zooms the map.
  web_->setPlainWheelScrollsAround(true);
  web_->setJavaScriptEnabled(true);
  web_->setWebChannel(channel_);
  web_->setContentSecurityPolicy(pagePolicy());
  // Without the page the view stays empty and never ready, since only the page's ready call sets
  // ready_.
  QFile page(Files::resource(QStringLiteral("map/map.html")));
  if (!page.open(QIODevice::ReadOnly)) {
    qCWarning(lcMap) << "map page missing from the bundle:" << page.fileName();
    return;
  }
  web_->loadHTMLString(QString::fromUtf8(page.readAll()), WebViewProfile::bundleUrl(QStringLiteral("map/")));
}

MapView::~MapView() {
  // Clears each marker's map_ directly, so a later setMap or destruction of that marker does not
  // call back into this view.
  for (MapMarker* m : markers_) m->map_ = nullptr;
}

QString MapView::pagePolicy() {
  const QString bundle = WebViewProfile::bundleUrl().toString();
  return QStringLiteral(
             "default-src 'none'; script-src %1; style-src %1 'unsafe-inline'; img-src %1 data: %2; "
             "connect-src 'none'")
      .arg(bundle, tileOrigin());
}

void MapView::setCamera(double latitude, double longitude, double zoom) {
  target_ = QGeoCoordinate(latitude, longitude);
  zoom_ = zoom;
  bridge_->camera = {latitude, longitude, zoom};
  emit bridge_->cameraChanged();
}

void MapView::setMyLocationEnabled(bool enabled) {
  // Turning on makes a fresh manager each time; turning off destroys it and clears the dot.
  if (enabled == isMyLocationEnabled()) return;
  if (!enabled) {
    location_.reset();
    bridge_->myLocation.clear();
    emit bridge_->myLocationChanged();
    return;
  }
  location_ = LocationManager::make();
  location_->setDelegate(this);
  location_->requestWhenInUseAuthorization();
  location_->startUpdatingLocation();
}

void MapView::setSelectedMarker(MapMarker* marker) {
  // A marker that is not on this map selects nothing.
  selected_ = markers_.contains(marker) ? marker : nullptr;
  markersChanged();
}

void MapView::clear() {
  // Iterates a copy because each setMap(nullptr) calls removeMarker, which edits markers_.
  for (MapMarker* m : QList(markers_)) m->setMap(nullptr);
}

void MapView::addMarker(MapMarker* marker) {
  markers_.append(marker);
  markersChanged();
}

void MapView::removeMarker(MapMarker* marker) {
  markers_.removeAll(marker);
  if (selected_ == marker) selected_ = nullptr;
  markersChanged();
}

void MapView::markersChanged() {
  QVariantList list;
  for (const MapMarker* m : markers_)
    list.append(QVariant(QVariantList{m->position().latitude(), m->position().longitude()}));
  bridge_->markers = list;
  // indexOf gives -1 when nothing is selected, matching the bridge's default of none.
  bridge_->selected = static_cast<int>(markers_.indexOf(selected_));
  emit bridge_->markersChanged();
}

// The map page itself loads; it never goes anywhere else.
bool MapView::shouldStartLoadWithRequest(WebView*, const QUrl& url, WebViewNavigationType type) {
  // Only a load of type Other to the bundle's map/ address passes; every other navigation is
  // refused.
  return type == WebViewNavigationType::Other && url == WebViewProfile::bundleUrl(QStringLiteral("map/"));
}

void MapView::didUpdateToLocation(LocationManager*, const QGeoCoordinate& to, const QGeoCoordinate&) {
  bridge_->myLocation = {to.latitude(), to.longitude()};
  emit bridge_->myLocationChanged();
}
