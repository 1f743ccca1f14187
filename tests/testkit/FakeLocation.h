#pragma once

#include <QList>
#include <memory>

#include "platform/LocationManager.h"

// A location manager whose fixes the test delivers. Like a device, it reports only while updating.
class FakeLocationManager : public LocationManager {
 public:
  ~FakeLocationManager() override;
  void requestWhenInUseAuthorization() override { authorizationRequested = true; }
  void startUpdatingLocation() override { updating = true; }
  void stopUpdatingLocation() override { updating = false; }
  // Delivers the fix when updating; answers whether it did.
  bool fix(double latitude, double longitude);

  bool authorizationRequested = false;
  bool updating = false;

 private:
  friend class FakeLocations;
  std::weak_ptr<QList<FakeLocationManager*>> registry_;
};

// While it lives, every LocationManager the application makes is a FakeLocationManager.
class FakeLocations {
 public:
  FakeLocations();
  ~FakeLocations();
  // The managers made so far that still live, oldest first.
  QList<FakeLocationManager*> managers() const { return *live_; }
  // Hands the fix to every manager that is updating; answers how many took it.
  int fix(double latitude, double longitude) const;

 private:
  std::shared_ptr<QList<FakeLocationManager*>> live_ = std::make_shared<QList<FakeLocationManager*>>();
};
