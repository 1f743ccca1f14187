/*
 * Holds one process-wide push client, a desktop one until another is set, and hands it out by
 * reference.
 */
#include "platform/PushClient.h"

namespace {
std::unique_ptr<PushClient>& current() {
  static std::unique_ptr<PushClient> client = std::make_unique<DesktopPushClient>();
  return client;
}
}  // namespace

PushClient& PushClient::shared() { return *current(); }

void PushClient::setShared(std::unique_ptr<PushClient> client) {
  // A null argument puts back a fresh desktop client. References taken from shared() before a
  // replacement refer to the destroyed client.
  current() = client ? std::move(client) : std::make_unique<DesktopPushClient>();
}

void DesktopPushClient::start(const QVariantMap&, const QString& appId, OpenedHandler handler) {
  appId_ = appId;
  handler_ = std::move(handler);
}
