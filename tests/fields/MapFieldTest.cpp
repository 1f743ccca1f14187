/*
 * Drives the map field view with a fake location device, direct delegate calls, and real taps and
 * wheel turns in its web map page. The field starts with its camera on a fixed area at zoom 6 and
 * a marker at 0,0, with no value. The first location fix or any tap moves the marker and sets the
 * value as "lat,lng" with six decimals, and only the fix moves the camera. Further tests check
 * wheel handling inside a scrolling form and the map's layout in both directions.
 */
#include <QLocale>
#include <QScrollBar>
#include <QWebEngineView>

#include "FakeLocation.h"
#include "FieldsFixture.h"
#include "Input.h"
#include "WebTap.h"
#include "fields/CVMap.h"
#include "fields/FieldViews.h"
#include "platform/StackScrollView.h"
#include "platform/WebView.h"

using namespace fieldstest;

namespace {

class MapFieldTest : public FieldsTest {
 protected:
  // The map field is set up with field_req "0", so an empty map is valid.
  CVMap* showMap() {
    showHost();
    view = place(new CVMap());
    view->setup(field("cp_map", "text box", "", "0"));
    return view;
  }
  // The cast holds only while the view's location manager is a FakeLocationManager.
  FakeLocationManager* device() const { return static_cast<FakeLocationManager*>(view->locationManager.get()); }
  // Also expects exactly one marker, and that it is the selected one.
  QGeoCoordinate markerAt() const {
    EXPECT_EQ(view->mapView->markers().size(), 1);
    EXPECT_EQ(view->mapView->selectedMarker(), view->marker.get());
    return view->marker->position();
  }
  // Exact comparisons: the camera must land on the given numbers, not merely near them.
  void expectCamera(double lat, double lng, double zoom) const {
    EXPECT_DOUBLE_EQ(view->mapView->cameraTarget().latitude(), lat);
    EXPECT_DOUBLE_EQ(view->mapView->cameraTarget().longitude(), lng);
    EXPECT_DOUBLE_EQ(view->mapView->cameraZoom(), zoom);
  }

  FakeLocations locations;
  CVMap* view = nullptr;
};

TEST_F(MapFieldTest, TheFirstFixPlacesTheMarkerAndIsTheValueLaterOnesChangeNothing) {
  showMap();
  expectCamera(35.718756, 51.384483, 6);
  EXPECT_EQ(markerAt(), QGeoCoordinate(0, 0));
  EXPECT_FALSE(view->str_value.has_value());
  EXPECT_TRUE(view->mapView->isMyLocationEnabled());
  ASSERT_NE(device(), nullptr);
  EXPECT_TRUE(device()->authorizationRequested);
  EXPECT_TRUE(device()->updating);

  // The site reads a decimal point whatever the user's locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // A German default locale uses a comma as its decimal separator, yet the value must still be
  // "35.700000,51.400000"; the locale is restored at once so later code runs unaffected.
  device()->fix(35.7, 51.4);
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(view->str_value, "35.700000,51.400000");
  EXPECT_EQ(markerAt(), QGeoCoordinate(35.7, 51.4));
  expectCamera(35.7, 51.4, 15);
  // After the first fix the camera sits on it at zoom 15 and the device stops updating.
  EXPECT_FALSE(device()->updating);

  // A later update, given the new and old coordinates, leaves the value, marker and camera as they
  // were.
  view->didUpdateToLocation(device(), QGeoCoordinate(10, 20), QGeoCoordinate(35.7, 51.4));
  EXPECT_EQ(view->str_value, "35.700000,51.400000");
  EXPECT_EQ(markerAt(), QGeoCoordinate(35.7, 51.4));
  expectCamera(35.7, 51.4, 15);
}

// A tap moves only the marker and the value, never the camera. The first fix then overrides the
// tap and centres the camera, and taps after it win again, with the last one counting.
TEST_F(MapFieldTest, TapsMoveTheMarkerAndReplaceTheValueTheFirstFixStillWins) {
  showMap();
  view->didTapAtCoordinate(view->mapView, QGeoCoordinate(30.5, 50.25));
  EXPECT_EQ(view->str_value, "30.500000,50.250000");
  EXPECT_EQ(markerAt(), QGeoCoordinate(30.5, 50.25));
  expectCamera(35.718756, 51.384483, 6);

  device()->fix(-33.868, 151.209);
  EXPECT_EQ(view->str_value, "-33.868000,151.209000");
  EXPECT_EQ(markerAt(), QGeoCoordinate(-33.868, 151.209));

  view->didTapAtCoordinate(view->mapView, QGeoCoordinate(1, 2));
  view->didTapAtCoordinate(view->mapView, QGeoCoordinate(3.25, 4.5));
  EXPECT_EQ(view->str_value, "3.250000,4.500000");
  EXPECT_EQ(markerAt(), QGeoCoordinate(3.25, 4.5));
  expectCamera(-33.868, 151.209, 15);
}

TEST_F(MapFieldTest, ATapOnThePageReachesTheField) {
  showMap();
  ASSERT_TRUE(waitUntil([&] { return view->mapView->isReady(); }, 15000));
  const QPoint centre = view->mapView->rect().center();
  ASSERT_TRUE(tapWeb(view->mapView, centre));
  ASSERT_TRUE(waitUntil([&] { return view->str_value.has_value(); }));
  // Near the starting area's centre at zoom 6: within a few pixels' worth of degrees.
  const QStringList parts = view->str_value->split(',');
  ASSERT_EQ(parts.size(), 2);
  EXPECT_NEAR(parts[0].toDouble(), 35.718756, 0.2);
  EXPECT_NEAR(parts[1].toDouble(), 51.384483, 0.2);
  EXPECT_EQ(view->mapView->markers().size(), 1);
}

TEST_F(MapFieldTest, TheWheelScrollsTheFormAroundTheMapWhichZoomsWithCtrlOrItsButtons) {
  showHost();
  // The map as the ad form stacks it, above more fields than the screen holds.
  auto* form = place(new StackScrollView());
  // The map sits in a StackScrollView above a 2000-pixel widget, so the form has room to scroll.
  view = new CVMap();
  form->addArrangedView(view);
  auto* below = new QWidget();
  below->setFixedHeight(2000);
  form->addArrangedView(below);
  view->setup(field("cp_map", "text box", "", "0"));
  WebView* page = view->mapView->webView();
  ASSERT_TRUE(waitUntil([&] { return view->mapView->isReady(); }, 15000));
  // Reads the map's zoom from inside the page.
  const auto zoom = [&] { return runInPage(page, "tarvexMap.map.getZoom()").toInt(); };
  ASSERT_EQ(zoom(), 6);
  // The web engine view's focus proxy is the widget that receives the wheel events.
  QWidget* overMap = page->findChild<QWebEngineView*>()->focusProxy();
  ASSERT_NE(overMap, nullptr);
  QScrollBar* scroll = form->verticalScrollBar();
  ASSERT_EQ(scroll->value(), 0);

  // A plain turn moves the form and never reaches the map; a turn with Ctrl zooms the map and leaves the form.
  runInPage(page,
            "window.ctrlHeld = []; window.addEventListener('wheel', function (e) { ctrlHeld.push(e.ctrlKey); },"
            " true); 0");
  // A capturing listener in the page records ctrlKey for every wheel event it sees, so any plain
  // turn that reached the page would leave a false there; a notch down must scroll the form.
  wheelNotches(overMap, -1);
  EXPECT_GT(scroll->value(), 0);
  const int scrolled = scroll->value();
  // The page may take no input until it has drawn its first frame: the turn is given again until the map shows it.
  bool zoomed = false;
  // Up to five tries, waiting three seconds each.
  for (int i = 0; i < 5 && !zoomed; ++i) {
    wheelNotches(overMap, 1, Qt::ControlModifier);
    zoomed = waitUntil([&] { return zoom() > 6; }, 3000);
  }
  ASSERT_TRUE(zoomed);
  EXPECT_EQ(scroll->value(), scrolled);
  // A result of -1 means no event without Ctrl reached the page.
  EXPECT_EQ(runInPage(page, "ctrlHeld.indexOf(false)").toInt(), -1);

  // The zoom buttons zoom the map and put no marker.
  scroll->setValue(0);
  const int before = zoom();
  // Finds the centre of the page's zoom-out control in page coordinates.
  const QVariantList button = runInPage(page,
                                        "(function () { var r = document.querySelector('.leaflet-control-zoom-out')"
                                        ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];"
                                        " })()")
                                  .toList();
  ASSERT_EQ(button.size(), 2);
  const QPoint at(button[0].toInt(), button[1].toInt());
  // Taps until the zoom drops; the value must stay unset afterwards.
  ASSERT_TRUE(tapWebUntil(view->mapView, at, [&] { return zoom() < before; }));
  EXPECT_FALSE(view->str_value.has_value());
}

// The map keeps one container, named CVMap, in both directions, and is Window::kWidth less 30 wide
// and 300 tall.
TEST_F(MapFieldTest, OneLayoutInEitherDirection) {
  std::unique_ptr<CVField> rtl(FieldViews::make(FieldViews::Kind::Map, nullptr));
  useLeftToRight();
  std::unique_ptr<CVField> ltr(FieldViews::make(FieldViews::Kind::Map, nullptr));
  EXPECT_EQ(rtl->containerView->objectName(), "CVMap");
  EXPECT_EQ(ltr->containerView->objectName(), "CVMap");
  EXPECT_EQ(ltr->size(), QSize(Window::kWidth - 30, 300));
}

}  // namespace
