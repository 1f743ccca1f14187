// Draws what the MapView publishes on its web channel and sends taps back.
(function () {
  "use strict";
  var map = null;
  var markers = [];
  var selected = -1;
  var own = null;

  function showCamera(camera) {
    map.setView([camera[0], camera[1]], camera[2], { animate: false });
  }

  function showMarkers(list, selectedIndex) {
    while (markers.length > list.length) markers.pop().remove();
    list.forEach(function (p, i) {
      if (i < markers.length) markers[i].setLatLng(p);
      else markers.push(L.marker(p, { keyboard: false, interactive: false }).addTo(map));
    });
    selected = selectedIndex;
    markers.forEach(function (m, i) { m.setZIndexOffset(i === selected ? 1000 : 0); });
  }

  function showOwnLocation(p) {
    if (own) own.remove();
    own = null;
    if (p.length === 2)
      own = L.circleMarker(p, { radius: 7, color: "#ffffff", weight: 2, fillColor: "#2f80ed", fillOpacity: 1,
                                interactive: false }).addTo(map);
  }

  // The map lies inside a longer screen: a plain wheel belongs to the screen (the view hands it on), so the map zooms
  // only with Ctrl held, as a touchpad's pinch also arrives, or with its buttons.
  var ControlWheelZoom = L.Map.ScrollWheelZoom.extend({
    _onWheelScroll: function (e) {
      if (e.ctrlKey) L.Map.ScrollWheelZoom.prototype._onWheelScroll.call(this, e);
    }
  });
  L.Map.addInitHook("addHandler", "controlWheelZoom", ControlWheelZoom);

  new QWebChannel(qt.webChannelTransport, function (channel) {
    var bridge = channel.objects.bridge;
    map = L.map("map", { scrollWheelZoom: false, controlWheelZoom: true, attributionControl: false,
                         fadeAnimation: false });
    L.tileLayer(bridge.tileUrl, { maxZoom: 19 }).addTo(map);
    showCamera(bridge.camera);
    showMarkers(bridge.markers, bridge.selected);
    showOwnLocation(bridge.myLocation);
    bridge.cameraChanged.connect(function () { showCamera(bridge.camera); });
    bridge.markersChanged.connect(function () { showMarkers(bridge.markers, bridge.selected); });
    bridge.myLocationChanged.connect(function () { showOwnLocation(bridge.myLocation); });
    map.on("click", function (e) { bridge.tapped(e.latlng.lat, e.latlng.lng); });
    // For looking into the page (tests, the developer tools).
    window.tarvexMap = {
      map: map,
      markers: function () { return markers.map(function (m) { return m.getLatLng(); }); },
      selected: function () { return selected; },
      ownLocation: function () { return own ? own.getLatLng() : null; }
    };
    bridge.ready();
  });
})();
