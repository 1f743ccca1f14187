/*
 * Builds location managers through a replaceable factory, falling back to one over Qt
 * Positioning's default source. Every position update goes through deliver, which stores the fix
 * and tells the delegate the new and the previous fix. The Qt Positioning manager starts updates,
 * asks for a bounded first fix while none is known, and logs at most one notice per manager when
 * no position can be had.
 */
#include "platform/LocationManager.h"

#include <QGeoPositionInfoSource>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLocation, "tarvex.platform.location", QtInfoMsg)

LocationManager::Factory& factory() {
  static LocationManager::Factory f;
  return f;
}
}  // namespace

std::unique_ptr<LocationManager> LocationManager::make() {
  if (factory()) return factory()();
  return std::make_unique<PositioningLocationManager>();
}

void LocationManager::setFactory(Factory f) { factory() = std::move(f); }

void LocationManager::deliver(const QGeoCoordinate& fix) {
  // Invalid coordinates are dropped, so location() keeps the last good fix and the delegate never
  // hears of them.
  if (!fix.isValid()) return;
  // Taken before the overwrite so the delegate gets the previous fix as from, which is invalid for
  // the first fix.
  const QGeoCoordinate from = location_;
  location_ = fix;
  if (delegate_) delegate_->didUpdateToLocation(this, fix, from);
}

PositioningLocationManager::PositioningLocationManager(int firstFixWaitMs)
    : source_(QGeoPositionInfoSource::createDefaultSource(nullptr)), firstFixWaitMs_(firstFixWaitMs) {
  if (!source_) return;
  source_->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
  source_->setUpdateInterval(0);
  // The source is the connections' context object, so they end when the destructor deletes it.
  QObject::connect(source_, &QGeoPositionInfoSource::positionUpdated, source_,
                   [this](const QGeoPositionInfo& info) { deliver(info.coordinate()); });
  QObject::connect(source_, &QGeoPositionInfoSource::errorOccurred, source_,
                   [this](QGeoPositionInfoSource::Error error) {
                     sayNoPosition(QStringLiteral("source %1, error %2").arg(source_->sourceName()).arg(error));
                   });
}

PositioningLocationManager::~PositioningLocationManager() { delete source_; }

void PositioningLocationManager::startUpdatingLocation() {
  if (!source_) {
    sayNoPosition(QStringLiteral("no position source"));
    return;
  }
  source_->startUpdates();
  // A source that is there but finds nothing (no device, no service) stays silent; this bounds the wait.
  if (!location().isValid()) source_->requestUpdate(firstFixWaitMs_);
}

void PositioningLocationManager::sayNoPosition(const QString& why) {
  if (saidNoPosition_) return;
  saidNoPosition_ = true;
  qCInfo(lcLocation).noquote() << "No position on this machine (" + why + "); the location stays unknown";
}

void PositioningLocationManager::stopUpdatingLocation() {
  if (source_) source_->stopUpdates();
}
