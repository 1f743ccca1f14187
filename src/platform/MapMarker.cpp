/*
 * Keeps a marker and its map in step: moving, placing or removing a marker makes the map resend
 * its markers to the page.
 */
#include "platform/MapMarker.h"

#include "platform/MapView.h"

MapMarker::~MapMarker() { setMap(nullptr); }

void MapMarker::setPosition(const QGeoCoordinate& position) {
  position_ = position;
  if (map_) map_->markersChanged();
}

void MapMarker::setMap(MapView* map) {
  if (map_ == map) return;
  if (map_) map_->removeMarker(this);
  map_ = map;
  if (map_) map_->addMarker(this);
}
