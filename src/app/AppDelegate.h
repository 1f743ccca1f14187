#pragma once

#include <QVariantMap>
#include <memory>
#include <mutex>

#include "platform/PersistentContainer.h"
#include "platform/PushClient.h"

class QWidget;

// The application delegate: one-time set-up of the map key and the push client, the provinces database,
// opened notifications, and the persistent container saved at termination.
class AppDelegate {
 public:
  AppDelegate();
  ~AppDelegate();

  bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions);
  void applicationWillResignActive() {}
  void applicationDidEnterBackground() {}
  void applicationWillEnterForeground() {}
  void applicationDidBecomeActive() {}
  void applicationWillTerminate();

  PersistentContainer* persistentContainer();
  void saveContext();
  void createCopyOfDatabaseIfNeeded();

  static void onNotificationOpened(const PushNotification& notification);

  QWidget* window = nullptr;

 private:
  std::recursive_mutex containerLock_;
  std::unique_ptr<PersistentContainer> persistentContainer_;
};
