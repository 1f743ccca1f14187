#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "platform/Json.h"

// An opened push notification: what the user saw and the sender's custom data (null when it had none).
struct PushNotification {
  QString title;
  QString body;
  Json customData;
};

// The push-notification client, started once at launch with the opened-notification handler.
class PushClient {
 public:
  using OpenedHandler = std::function<void(const PushNotification&)>;
  virtual ~PushClient() = default;
  virtual void start(const QVariantMap& launchOptions, const QString& appId, OpenedHandler handler) = 0;

  static PushClient& shared();
  static void setShared(std::unique_ptr<PushClient> client);
};

// Nothing delivers notifications to this desktop build; the client only remembers its start.
class DesktopPushClient : public PushClient {
 public:
  void start(const QVariantMap& launchOptions, const QString& appId, OpenedHandler handler) override;

 private:
  QString appId_;
  OpenedHandler handler_;
};
