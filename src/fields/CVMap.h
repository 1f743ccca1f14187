#pragma once

#include <QGeoCoordinate>
#include <memory>
#include <optional>

#include "fields/CVField.h"
#include "platform/LocationManager.h"
#include "platform/MapMarker.h"
#include "platform/MapView.h"

// The ad's location on a map with one marker. The device's first fix places the marker and becomes the value; every
// tap on the map, before or after it, moves the marker there and becomes the value. Later fixes are not asked for.
// It has no value check: the form treats an unset value as no value.
class CVMap : public CVField, public MapViewDelegate, public LocationManagerDelegate {
  Q_OBJECT
 public:
  explicit CVMap(QWidget* parent = nullptr);
  ~CVMap() override;

  // Binds the field, then prepares the map and starts locating the device.
  void setup(const FieldDef& field) override;
  void prepareMap();
  void startFindingLocation();

  void didTapAtCoordinate(MapView* mapView, const QGeoCoordinate& coordinate) override;
  void didUpdateToLocation(LocationManager* manager, const QGeoCoordinate& to, const QGeoCoordinate& from) override;

  // Puts the marker and the camera on the position and makes it the value; the device is no longer looked for.
  void showPosition(const QGeoCoordinate& at);

  // "latitude,longitude" with six decimals each and a point whatever the locale; unset until the first fix or tap.
  std::optional<QString> str_value;
  // Where the marker stands before the first fix or tap.
  double lat = 0;
  double lang = 0;
  bool location_find = false;

  MapView* mapView = nullptr;
  std::unique_ptr<MapMarker> marker;
  std::unique_ptr<LocationManager> locationManager;

  static constexpr int kHeight = 300;

 private:
  void setValue(const QGeoCoordinate& at);
};
