#pragma once

#include <QList>
#include <QUrl>

#include "platform/PushClient.h"
#include "platform/UrlOpener.h"

// Records the URLs handed to the system instead of opening them; with accept false, a machine where no program
// takes any URL: each is still recorded, and refused.
class RecordingUrlOpener : public UrlOpener {
 public:
  explicit RecordingUrlOpener(bool accept = true) : accept(accept) {}
  bool openURL(const QUrl& url) override {
    opened.append(url);
    return accept;
  }
  const bool accept;
  QList<QUrl> opened;
};

// Installs a RecordingUrlOpener for the life of the object.
class UrlOpenerRecorder {
 public:
  explicit UrlOpenerRecorder(bool accept = true) {
    auto r = std::make_unique<RecordingUrlOpener>(accept);
    recorder_ = r.get();
    UrlOpener::setShared(std::move(r));
  }
  ~UrlOpenerRecorder() { UrlOpener::setShared(nullptr); }
  const QList<QUrl>& opened() const { return recorder_->opened; }

 private:
  RecordingUrlOpener* recorder_;
};

// A push client that tests make deliver notifications.
class FakePushClient : public PushClient {
 public:
  void start(const QVariantMap& options, const QString& id, OpenedHandler h) override {
    launchOptions = options;
    appId = id;
    handler = std::move(h);
    ++starts;
  }
  void open(const PushNotification& n) const {
    if (handler) handler(n);
  }
  QVariantMap launchOptions;
  QString appId;
  OpenedHandler handler;
  int starts = 0;
};
