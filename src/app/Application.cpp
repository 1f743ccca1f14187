#include "app/Application.h"

#include <QApplication>
#include <QFontDatabase>

#include "app/AppDelegate.h"
#include "app/MainStoryboard.h"
#include "platform/Files.h"
#include "platform/Storyboard.h"
#include "platform/ViewController.h"
#include "platform/WebViewProfile.h"
#include "platform/Window.h"

namespace Application {

void prepare(QApplication& app) {
  app.setApplicationName(QStringLiteral("tarvex"));
  app.setOrganizationName(QStringLiteral("tarvex"));
  app.setLayoutDirection(Qt::RightToLeft);
  for (const char* font : {"Vazirmatn-Light.ttf", "fontawesome-webfont.ttf"})
    QFontDatabase::addApplicationFont(Files::resource(QString::fromLatin1(font)));
}

int run(int argc, char** argv) {
  WebViewProfile::prepareProcess();
  QApplication app(argc, argv);
  prepare(app);
  AppDelegate delegate;
  delegate.didFinishLaunchingWithOptions({});

  MainStoryboard::registerScreens();
  auto* window = new Window();
  window->setRootViewController(Storyboard::main().instantiateViewControllerWithIdentifier(QStringLiteral("VCSplash")));
  delegate.window = window;
  window->makeKeyAndVisible();

  QObject::connect(&app, &QApplication::aboutToQuit, [&delegate] { delegate.applicationWillTerminate(); });
  const int rc = app.exec();
  delete window;
  return rc;
}

}  // namespace Application
