#include "app/AppDelegate.h"

#include <QUrl>

#include "app/AppLog.h"
#include "core/PrefSetting.h"
#include "core/SignIn.h"
#include "platform/Config.h"
#include "platform/Files.h"
#include "platform/MapServices.h"
#include "platform/SystemLauncher.h"
#include "platform/UrlOpener.h"

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap& launchOptions) {
  MapServices::provideAPIKey(Config::mapKey());
  PushClient::shared().start(launchOptions, Config::pushAppId(), &AppDelegate::onNotificationOpened);
  createCopyOfDatabaseIfNeeded();
  // A sign-in the process did not finish may have left another user's passwords beside the current ones.
  SignIn::removeUnnamedSlots();
  // Every passing message is the application's own toast, the note that nothing opens a link included.
  SystemLauncher::setNotice(&PrefSetting::showToast);
  return true;
}

void AppDelegate::applicationWillTerminate() { saveContext(); }

void AppDelegate::createCopyOfDatabaseIfNeeded() {
  // An existing copy is never replaced; a failed copy leaves the provinces list empty.
  Files::copyResourceIfMissing(QStringLiteral("state.sqlite"));
}

void AppDelegate::onNotificationOpened(const PushNotification& notification) {
  if (notification.customData.is_null()) return;
  qCInfo(lcApp) << "XXXXXXX";
  if (json::number(notification.customData, "action") != 1) return;
  qCInfo(lcApp) << "Action 1 is link";
  const QUrl url(json::string(notification.customData, "value"), QUrl::StrictMode);
  // A notification may only open a web link, never a local file or another program's scheme.
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return;
  UrlOpener::shared().openURL(url);
}

PersistentContainer* AppDelegate::persistentContainer() {
  std::lock_guard<std::recursive_mutex> lock(containerLock_);
  if (!persistentContainer_) {
    persistentContainer_ = std::make_unique<PersistentContainer>(QStringLiteral("tarvex"));
    persistentContainer_->loadPersistentStores([](const QString& error) {
      if (!error.isEmpty()) qFatal("Unresolved error %s, %s", qPrintable(error), "{}");
    });
  }
  return persistentContainer_.get();
}

void AppDelegate::saveContext() {
  ManagedObjectContext& context = persistentContainer()->viewContext();
  if (!context.hasChanges()) return;
  QString error;
  if (!context.save(&error)) qFatal("Unresolved error %s, %s", qPrintable(error), "{}");
}
