#pragma once

#include <QGeoCoordinate>
#include <QPointer>

class MapView;

// A pin on a map view. Its owner keeps it; it leaves its map when it goes.
class MapMarker {
 public:
  explicit MapMarker(const QGeoCoordinate& position = QGeoCoordinate(0, 0)) : position_(position) {}
  ~MapMarker();
  MapMarker(const MapMarker&) = delete;
  MapMarker& operator=(const MapMarker&) = delete;

  QGeoCoordinate position() const { return position_; }
  void setPosition(const QGeoCoordinate& position);
  // Puts the marker on a map view, or takes it off with nullptr.
  void setMap(MapView* map);
  MapView* map() const { return map_; }

 private:
  friend class MapView;
  QGeoCoordinate position_;
  QPointer<MapView> map_;
};
