/*
 * Drives the map field: setup puts the camera on a fixed start, drops the marker at lat/lang and
 * asks the device for its position. The first fix, or any tap, moves the marker and rewrites
 * str_value through setValue. The view is the delegate of both the map and the location manager,
 * so the destructor detaches it from the map and stops location updates before the view goes away.
 */
#include "fields/CVMap.h"

#include "fields/FieldsLog.h"
#include "ui_CVMap.h"

CVMap::CVMap(QWidget* parent) : CVField(kHeight, parent) {
  loadLayout<Ui::CVMap>([this](auto& ui) { mapView = ui.mapView; });
}

CVMap::~CVMap() {
  if (mapView) mapView->setDelegate(nullptr);
  if (locationManager) locationManager->stopUpdatingLocation();
}

void CVMap::setup(const FieldDef& field) {
  CVField::setup(field);
  prepareMap();
}

void CVMap::prepareMap() {
  location_find = false;
  mapView->setCamera(35.718756, 51.384483, 6);
  mapView->setMyLocationEnabled(true);
  // Until a fix or a tap arrives, the marker stands at lat/lang, which start at 0,0 unless a
  // caller sets them first.
  marker = std::make_unique<MapMarker>(QGeoCoordinate(lat, lang));
  marker->setMap(mapView);
  mapView->setSelectedMarker(marker.get());
  // From here on, taps reach didTapAtCoordinate, so the marker must already exist.
  mapView->setDelegate(this);
  startFindingLocation();
}

void CVMap::startFindingLocation() {
  locationManager = LocationManager::make();
  locationManager->setDelegate(this);
  locationManager->requestWhenInUseAuthorization();
  locationManager->startUpdatingLocation();
}

void CVMap::didUpdateToLocation(LocationManager* manager, const QGeoCoordinate& to, const QGeoCoordinate& from) {
  (void)manager;
  (void)from;
  // Only the first fix counts; the device need not keep looking.
  if (location_find) return;
  showPosition(to);
}

void CVMap::showPosition(const QGeoCoordinate& at) {
  location_find = true;
  // location_find is set first, so any fix delivered after this is dropped by didUpdateToLocation.
  if (locationManager) locationManager->stopUpdatingLocation();
  marker->setPosition(at);
  marker->setMap(mapView);
  mapView->setSelectedMarker(marker.get());
  mapView->setCamera(at.latitude(), at.longitude(), 15);
  setValue(at);
}

void CVMap::didTapAtCoordinate(MapView* map, const QGeoCoordinate& coordinate) {
  (void)map;
  qCInfo(lcFields) << "TAPED";
  // A tap moves neither the camera nor location_find, so a first fix arriving later still moves
  // the marker and overwrites the tapped value.
  marker->setPosition(coordinate);
  setValue(coordinate);
}

// %f gives six decimals, so latitude 1.5 and longitude 2.25 become "1.500000,2.250000".
void CVMap::setValue(const QGeoCoordinate& at) {
  // asprintf formats in the C locale: the site reads a decimal point.
  str_value = QString::asprintf("%f,%f", at.latitude(), at.longitude());
}
