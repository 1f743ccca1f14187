#include "app/Application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppDelegate.h"
#include "platform/Files.h"

namespace Application {

void prepare(QApplication& app) {
  app.setApplicationName(QStringLiteral("tarvex"));
  app.setOrganizationName(QStringLiteral("tarvex"));
  app.setLayoutDirection(Qt::RightToLeft);
  for (const char* font : {"Vazirmatn-Light.ttf", "fontawesome-webfont.ttf"})
    QFontDatabase::addApplicationFont(Files::resource(QString::fromLatin1(font)));
}

int run(int argc, char** argv) {
  QApplication app(argc, argv);
  prepare(app);
  AppDelegate delegate;
  delegate.didFinishLaunchingWithOptions({});

  auto* window = new QWidget();
  window->setWindowTitle(QStringLiteral("tarvex"));
  window->resize(390, 844);
  auto* layout = new QVBoxLayout(window);
  auto* label = new QLabel(QStringLiteral("ترووکس"), window);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  delegate.window = window;
  window->show();

  QObject::connect(&app, &QApplication::aboutToQuit, [&delegate] { delegate.applicationWillTerminate(); });
  const int rc = app.exec();
  delete window;
  return rc;
}

}  // namespace Application
