/*
 * Makes every location manager the application creates a fake one listed in a shared registry;
 * managers hold only a weak reference to it, so one that outlives FakeLocations leaves no dangling
 * list behind, and each removes itself when destroyed.
 */
#include "FakeLocation.h"

FakeLocationManager::~FakeLocationManager() {
  if (auto live = registry_.lock()) live->removeAll(this);
}

bool FakeLocationManager::fix(double latitude, double longitude) {
  if (!updating) return false;
  deliver(QGeoCoordinate(latitude, longitude));
  return true;
}

FakeLocations::FakeLocations() {
  LocationManager::setFactory([live = std::weak_ptr(live_)]() -> std::unique_ptr<LocationManager> {
    auto manager = std::make_unique<FakeLocationManager>();
    manager->registry_ = live;
    // Nothing is listed once the registry has gone.
    if (auto list = live.lock()) list->append(manager.get());
    return manager;
  });
}

FakeLocations::~FakeLocations() { LocationManager::setFactory({}); }

int FakeLocations::fix(double latitude, double longitude) const {
  int taken = 0;
  // Iterates a copy, so a manager that is destroyed while a fix is being delivered does not
  // disturb the loop.
  for (FakeLocationManager* m : QList(*live_))
    if (m->fix(latitude, longitude)) ++taken;
  return taken;
}
