#pragma once

class MapView;
class QGeoCoordinate;

// What a MapView tells its screen.
class MapViewDelegate {
 public:
  virtual ~MapViewDelegate() = default;
  // A tap on the map (not a drag), at the coordinate under the finger.
  virtual void didTapAtCoordinate(MapView* mapView, const QGeoCoordinate& coordinate) = 0;
};
