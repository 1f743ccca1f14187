#pragma once

#include <QObject>
#include <QVariantList>

// What the map page sees of its MapView through Qt WebChannel: the state to show, and the calls back.
class MapViewBridge : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString tileUrl MEMBER tileUrl CONSTANT)
  Q_PROPERTY(QVariantList camera MEMBER camera NOTIFY cameraChanged)
  Q_PROPERTY(QVariantList markers MEMBER markers NOTIFY markersChanged)
  Q_PROPERTY(int selected MEMBER selected NOTIFY markersChanged)
  Q_PROPERTY(QVariantList myLocation MEMBER myLocation NOTIFY myLocationChanged)
 public:
  using QObject::QObject;
  QString tileUrl;
  QVariantList camera;      // latitude, longitude, zoom
  QVariantList markers;     // [latitude, longitude] per marker
  int selected = -1;        // index into markers
  QVariantList myLocation;  // latitude, longitude; empty when not shown

  // The page calls these.
  Q_INVOKABLE void ready() { emit pageReady(); }
  Q_INVOKABLE void tapped(double latitude, double longitude) { emit pageTapped(latitude, longitude); }

 signals:
  void cameraChanged();
  void markersChanged();
  void myLocationChanged();
  void pageReady();
  void pageTapped(double latitude, double longitude);
};
