/*
 * Starts the process in a fixed order. Web views are prepared before the QApplication exists, then
 * come names, fonts, direction and secrets, then the delegate's launch steps and screen
 * registration, and only then is the splash made the window's root.
 */
#include "app/Application.h"

#include <QApplication>

#include "app/AppDelegate.h"
#include "app/MainStoryboard.h"
#include "core/PrefSetting.h"
#include "core/UserSetting.h"
#include "platform/Files.h"
#include "platform/Rendering.h"
#include "platform/Storyboard.h"
#include "platform/SystemFacts.h"
#include "platform/ViewController.h"
#include "platform/WebViewProfile.h"
#include "platform/Window.h"

namespace Application {

namespace {
constexpr int kFileDialogFontSize = 12;
}  // namespace

void prepare(QApplication& app) {
  app.setApplicationName(QStringLiteral("tarvex"));
  app.setOrganizationName(QStringLiteral("tarvex"));
  app.setLayoutDirection(Qt::RightToLeft);
  for (const char* font : {"Vazirmatn-Light.ttf", "fontawesome-webfont.ttf"})
    SystemFacts::addFont(Files::resource(QString::fromLatin1(font)));
  // Qt's own file dialog (the photo picker) speaks in the application's font like the screens around it.
  QApplication::setFont(PrefSetting::getFont(kFileDialogFontSize), "QFileDialog");
}

int run(int argc, char** argv) {
  WebViewProfile::prepareProcess();
  const std::unique_ptr<QApplication> app = Rendering::makeApplication(argc, argv);
  prepare(*app);
  UserSetting::loadSecrets();
  // The delegate lives on run's stack, and the aboutToQuit lambda captures it by reference. This
  // holds because the signal fires inside exec(), before run returns.
  AppDelegate delegate;
  delegate.didFinishLaunchingWithOptions({});

  MainStoryboard::registerScreens();
  auto* window = new Window();
  window->setRootViewController(Storyboard::main().instantiateViewControllerWithIdentifier(QStringLiteral("VCSplash")));
  delegate.window = window;
  window->makeKeyAndVisible();

  QObject::connect(app.get(), &QApplication::aboutToQuit, [&delegate] { delegate.applicationWillTerminate(); });
  const int rc = app->exec();
  // The window has no parent, so it is deleted here, after the event loop and while the
  // QApplication still exists.
  delete window;
  return rc;
}

}  // namespace Application
