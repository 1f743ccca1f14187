/*
 * Checks that a location manager tells its delegate each new fix together with the one before it,
 * and only after updates have started. Without a positioning device, the positioning manager
 * reports no fix and logs the lack only once across a restart.
 */
#include <gtest/gtest.h>

#include "FakeLocation.h"
#include "LogCapture.h"
#include "Wait.h"
#include "platform/LocationManager.h"

namespace {

struct Fixes : LocationManagerDelegate {
  // Records each pair of new fix and previous fix in the order they arrive.
  void didUpdateToLocation(LocationManager*, const QGeoCoordinate& to, const QGeoCoordinate& from) override {
    got.append({to, from});
  }
  QList<QPair<QGeoCoordinate, QGeoCoordinate>> got;
};

TEST(LocationManagerTest, TheFirstFixHasNoPreviousAndLaterOnesCarryTheOneBefore) {
  FakeLocations locations;
  Fixes fixes;
  std::unique_ptr<LocationManager> manager = LocationManager::make();
  manager->setDelegate(&fixes);
  manager->requestWhenInUseAuthorization();
  // fix returns how many managers were told; before startUpdatingLocation this is zero.
  EXPECT_EQ(locations.fix(1, 2), 0);  // not started: nothing to report
  manager->startUpdatingLocation();
  ASSERT_EQ(locations.fix(35.7, 51.4), 1);
  locations.fix(35.8, 51.5);

  ASSERT_EQ(fixes.got.size(), 2);
  EXPECT_EQ(fixes.got[0].first, QGeoCoordinate(35.7, 51.4));
  // The first fix has no previous one, so the from coordinate is invalid.
  EXPECT_FALSE(fixes.got[0].second.isValid());
  EXPECT_EQ(fixes.got[1].first, QGeoCoordinate(35.8, 51.5));
  EXPECT_EQ(fixes.got[1].second, QGeoCoordinate(35.7, 51.4));
  EXPECT_TRUE(locations.managers().first()->authorizationRequested);
}

TEST(LocationManagerTest, WithoutAPositionSourceNoFixComesAndTheLogSaysSoOnce) {
  // This machine has no positioning device.
  LogCapture log;
  const auto locationLog = [&log] { return log.lines("tarvex.platform.location"); };
  Fixes fixes;
  PositioningLocationManager manager(100);
  manager.setDelegate(&fixes);
  manager.startUpdatingLocation();
  EXPECT_TRUE(waitUntil([&] { return !locationLog().isEmpty(); }));
  manager.stopUpdatingLocation();
  // The second start follows a stop and must not log again; the count is taken before the final
  // stop.
  manager.startUpdatingLocation();
  const qsizetype said = locationLog().size();
  manager.stopUpdatingLocation();
  EXPECT_EQ(said, 1) << locationLog().join(QLatin1Char(10)).toStdString();
  EXPECT_TRUE(fixes.got.isEmpty());
  EXPECT_FALSE(manager.location().isValid());
}

}  // namespace
