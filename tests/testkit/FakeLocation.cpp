#include "FakeLocation.h"

FakeLocationManager::~FakeLocationManager() {
  if (auto live = registry_.lock()) live->removeAll(this);
}

void FakeLocationManager::fix(double latitude, double longitude) {
  if (updating) deliver(QGeoCoordinate(latitude, longitude));
}

FakeLocations::FakeLocations() {
  LocationManager::setFactory([live = std::weak_ptr(live_)]() -> std::unique_ptr<LocationManager> {
    auto manager = std::make_unique<FakeLocationManager>();
    manager->registry_ = live;
    if (auto list = live.lock()) list->append(manager.get());
    return manager;
  });
}

FakeLocations::~FakeLocations() { LocationManager::setFactory({}); }

int FakeLocations::fix(double latitude, double longitude) const {
  int taken = 0;
  for (FakeLocationManager* m : QList(*live_)) {
    if (!m->updating) continue;
    m->fix(latitude, longitude);
    ++taken;
  }
  return taken;
}
