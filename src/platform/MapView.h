#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QWidget>
#include <memory>

#include "platform/LocationManager.h"
#include "platform/MapViewDelegate.h"
#include "platform/WebViewDelegate.h"

class LocationManager;
class MapMarker;
class MapViewBridge;
class QWebChannel;
class WebView;

// An interactive map: raster tiles from the build's tile address drawn by the bundled map library in a web view.
// The screen sets the camera, puts markers on it (MapMarker::setMap), picks the selected one, may show the device's
// own location, and hears of taps through its delegate.
class MapView : public QWidget, private WebViewDelegate, private LocationManagerDelegate {
  Q_OBJECT
 public:
  explicit MapView(QWidget* parent = nullptr);
  ~MapView() override;

  void setDelegate(MapViewDelegate* delegate) { delegate_ = delegate; }

  void setCamera(double latitude, double longitude, double zoom);
  // The camera last set (the user's own panning is not followed back).
  QGeoCoordinate cameraTarget() const { return target_; }
  double cameraZoom() const { return zoom_; }

  // Shows a dot at the device's position (from a LocationManager of its own) while on.
  void setMyLocationEnabled(bool enabled);
  bool isMyLocationEnabled() const { return location_ != nullptr; }

  QList<MapMarker*> markers() const { return markers_; }
  // A marker of this map drawn above the others; nullptr for none.
  void setSelectedMarker(MapMarker* marker);
  MapMarker* selectedMarker() const { return selected_; }
  // Takes every marker off.
  void clear();

  // The page shows the map and takes taps.
  bool isReady() const { return ready_; }
  WebView* webView() const { return web_; }

  // The content-security policy of the map page: the bundle's scripts and styles, pictures of the bundle and of the
  // tile host, nothing else. Pages that embed the bundled map library can start from it.
  static QString pagePolicy();

 private:
  friend class MapMarker;
  void addMarker(MapMarker* marker);
  void removeMarker(MapMarker* marker);
  void markersChanged();

  bool shouldStartLoadWithRequest(WebView*, const QUrl& url, WebViewNavigationType type) override;
  void didUpdateToLocation(LocationManager*, const QGeoCoordinate& to, const QGeoCoordinate& from) override;

  WebView* web_;
  QWebChannel* channel_;
  MapViewBridge* bridge_;
  MapViewDelegate* delegate_ = nullptr;
  QList<MapMarker*> markers_;
  MapMarker* selected_ = nullptr;
  QGeoCoordinate target_{0, 0};
  double zoom_ = 1;
  std::unique_ptr<LocationManager> location_;
  bool ready_ = false;
};
