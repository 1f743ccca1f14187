/*
 * Checks a map view backed by a web page. One MapView, sized 400 by 300 so its centre is (200,
 * 150), is created and shown once for the whole suite. Each test installs a fresh Taps delegate
 * and waits for the page to be ready. State is read back by running scripts in the page and
 * comparing their JSON text, polling until it matches. Taps go through the view and are judged
 * against Web Mercator predictions, within one and a half pixels.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <cmath>
#include <memory>

#include "FakeLocation.h"
#include "Wait.h"
#include "WebTap.h"
#include "platform/MapMarker.h"
#include "platform/MapView.h"
#include "platform/WebView.h"

namespace {

// Keeps every coordinate the view reports, in arrival order; tap() only looks at what was appended
// after it began.
struct Taps : MapViewDelegate {
  void didTapAtCoordinate(MapView*, const QGeoCoordinate& c) override { got.append(c); }
  QList<QGeoCoordinate> got;
};

// Web Mercator: the latitude and longitude a pixel offset from the camera's centre stands for at a zoom.
QGeoCoordinate offset(const QGeoCoordinate& centre, double zoom, double dx, double dy) {
  // The world's width in pixels at this zoom: 256 at zoom 0, doubling with each level, so 262144
  // at zoom 10.
  const double world = 256 * std::pow(2.0, zoom);
  const double lat = centre.latitude() * M_PI / 180;
  // Projects the centre's latitude to its pixel row in that world, then moves the row by dy; rows
  // grow southward, so a positive dy gives a smaller latitude below.
  const double y = (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / M_PI) / 2 * world + dy;
  const double n = M_PI * (1 - 2 * y / world);
  // Inverts the projection for the moved row; longitude is linear, so at zoom 10 a dx of 128 adds
  // 128 / 262144 * 360, about 0.176 degrees.
  return {std::atan(std::sinh(n)) * 180 / M_PI, centre.longitude() + dx / world * 360};
}

// One map for the whole suite: the page loads once.
class MapViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    map = new MapView;
    map->resize(400, 300);
    map->show();
  }
  static void TearDownTestSuite() {
    delete map;
    map = nullptr;
  }
  void SetUp() override {
    map->setDelegate(&taps);
    ASSERT_TRUE(waitUntil([] { return map->isReady(); }, 10000));
  }
  // The shared map outlives each fixture's Taps member, so the delegate is cleared before that
  // member is destroyed.
  void TearDown() override { map->setDelegate(nullptr); }

  // A value read from the page, as JSON text.
  static QString page(const QString& script) {
    // Wrapping the script in JSON.stringify makes results comparable as text, so a zoom of 10
    // reads "10" and an absent location reads "null".
    return runInPage(map->webView(), "JSON.stringify(" + script + ")").toString();
  }
  static bool pageShows(const QString& script, const QString& json) {
    return waitUntil([&] { return page(script) == json; });
  }
  static bool near(const QGeoCoordinate& a, const QGeoCoordinate& b, double zoom) {
    // At zoom 10 a pixel spans about 0.00137 degrees of longitude, so the tolerance is about 0.002
    // degrees on each axis.
    const double pixel = 360 / (256 * std::pow(2.0, zoom));  // a pixel's width in degrees
    return std::abs(a.latitude() - b.latitude()) < 1.5 * pixel && std::abs(a.longitude() - b.longitude()) < 1.5 * pixel;
  }
  // Taps a point of the map view and answers the coordinate its delegate heard.
  QGeoCoordinate tap(QPoint at) {
    const qsizetype before = taps.got.size();
    EXPECT_TRUE(tapWebUntil(map, at, [&] { return taps.got.size() > before; }));
    // Returning an invalid coordinate when nothing new was heard keeps an earlier tap from passing
    // as this one.
    return taps.got.size() > before ? taps.got.last() : QGeoCoordinate();
  }

  static MapView* map;
  Taps taps;
};
MapView* MapViewTest::map = nullptr;

TEST_F(MapViewTest, ATapAtAKnownPlaceGivesThatCoordinate) {
  const QGeoCoordinate tehran(35.718756, 51.384483);
  map->setCamera(tehran.latitude(), tehran.longitude(), 10);
  // Waiting for the page to report zoom 10 makes sure the camera has been applied before any tap
  // is judged.
  ASSERT_TRUE(pageShows("tarvexMap.map.getZoom()", "10"));
  EXPECT_TRUE(near(tap({200, 150}), tehran, 10));

  for (QPoint at : {QPoint(328, 150), QPoint(100, 40), QPoint(390, 290)}) {
    // The expected point is predicted from the tap's pixel offset from the centre; for example,
    // (328, 150) lies 128 pixels east of it.
    const QGeoCoordinate expected = offset(tehran, 10, at.x() - 200, at.y() - 150);
    const QGeoCoordinate got = tap(at);
    EXPECT_TRUE(near(got, expected, 10)) << at.x() << "," << at.y() << ": " << got.toString().toStdString()
                                         << " expected " << expected.toString().toStdString();
  }
}

TEST_F(MapViewTest, MovesItsOneMarkerAndItsCameraWhenTold) {
  MapMarker marker;
  marker.setMap(map);
  map->setSelectedMarker(&marker);
  map->setCamera(35.718756, 51.384483, 6);
  // A marker whose position has not been set shows at 0, 0, and as the selected marker its index
  // reads 0.
  ASSERT_TRUE(pageShows("tarvexMap.markers()", R"([{"lat":0,"lng":0}])"));
  EXPECT_EQ(page("tarvexMap.selected()"), "0");

  marker.setPosition(QGeoCoordinate(35.7, 51.4));
  map->setCamera(35.7, 51.4, 15);
  EXPECT_TRUE(pageShows("tarvexMap.markers()", R"([{"lat":35.7,"lng":51.4}])"));
  EXPECT_TRUE(pageShows("[tarvexMap.map.getCenter(), tarvexMap.map.getZoom()]", R"([{"lat":35.7,"lng":51.4},15])"));
  // The marker does not catch taps: a tap on it is a tap on the map there.
  EXPECT_TRUE(near(tap({200, 150}), QGeoCoordinate(35.7, 51.4), 15));

  marker.setMap(nullptr);
  // Detaching the marker removes it from the page and resets the selection to -1.
  EXPECT_TRUE(pageShows("[tarvexMap.markers(), tarvexMap.selected()]", "[[],-1]"));
}

TEST_F(MapViewTest, ShowsTheDevicesOwnLocation) {
  FakeLocations locations;
  map->setMyLocationEnabled(true);
  ASSERT_EQ(locations.fix(35.7, 51.4), 1);
  EXPECT_TRUE(pageShows("tarvexMap.ownLocation()", R"({"lat":35.7,"lng":51.4})"));
  map->setMyLocationEnabled(false);
  EXPECT_TRUE(pageShows("tarvexMap.ownLocation()", "null"));
}

}  // namespace
