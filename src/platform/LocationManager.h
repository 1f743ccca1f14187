#pragma once

#include <QGeoCoordinate>
#include <functional>
#include <memory>

class LocationManager;
class QGeoPositionInfoSource;

// What a LocationManager tells its owner, on the main thread.
class LocationManagerDelegate {
 public:
  virtual ~LocationManagerDelegate() = default;
  // Every fix: the first one has no previous fix (`from` is invalid), later ones carry the fix before them.
  virtual void didUpdateToLocation(LocationManager* manager, const QGeoCoordinate& to, const QGeoCoordinate& from) = 0;
};

// The device's position. Made through make(), so tests can hand out doubles (setFactory).
class LocationManager {
 public:
  using Factory = std::function<std::unique_ptr<LocationManager>()>;
  static std::unique_ptr<LocationManager> make();
  // Replaces what make() builds; an empty factory restores the Qt Positioning one.
  static void setFactory(Factory factory);

  virtual ~LocationManager() = default;
  void setDelegate(LocationManagerDelegate* delegate) { delegate_ = delegate; }
  // Asks the user to let the application locate the device while in use, where the platform asks at all.
  virtual void requestWhenInUseAuthorization() {}
  // Every change is reported, at the best accuracy the device has.
  virtual void startUpdatingLocation() = 0;
  virtual void stopUpdatingLocation() = 0;
  // The latest fix; invalid before the first.
  QGeoCoordinate location() const { return location_; }

 protected:
  void deliver(const QGeoCoordinate& fix);

 private:
  LocationManagerDelegate* delegate_ = nullptr;
  QGeoCoordinate location_;
};

// Over Qt Positioning's default source. Where the machine has no source, or the source finds no fix within
// firstFixWaitMs, the log says so (once per manager); a fix that comes later is still reported.
class PositioningLocationManager : public LocationManager {
 public:
  explicit PositioningLocationManager(int firstFixWaitMs = 30000);
  ~PositioningLocationManager() override;
  void startUpdatingLocation() override;
  void stopUpdatingLocation() override;

 private:
  void sayNoPosition(const QString& why);
  QGeoPositionInfoSource* source_ = nullptr;
  int firstFixWaitMs_;
  bool saidNoPosition_ = false;
};
