#include "platform/Rendering.h"

#include <unistd.h>

#include <QDir>
#include <QQuickWindow>

namespace Rendering {

namespace {

bool chosenThroughEnvironment() {
  for (const char* name : {"QT_XCB_GL_INTEGRATION", "QT_QPA_OFFSCREEN_NO_GLX", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND",
                           "QT_OPENGL", "QTWEBENGINE_CHROMIUM_FLAGS"})
    if (qEnvironmentVariableIsSet(name)) return true;
  return false;
}

QtMessageHandler passOn = nullptr;

// The engine still asks for its shared context, which now cannot be made: expected, so not worth a warning.
void withoutContextWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.contains(QLatin1String("Cannot create platform OpenGL context"))) return;
  passOn(type, context, message);
}

}  // namespace

bool gpuPresent() {
  const QDir dri(QStringLiteral("/dev/dri"));
  for (const QString& node : dri.entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files)) {
    if (access(QFile::encodeName(dri.filePath(node)).constData(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
  if (gpuPresent() || chosenThroughEnvironment()) return std::make_unique<QApplication>(argc, argv);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
  passOn = qInstallMessageHandler(withoutContextWarning);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(passOn);
  // Read once as the application was made; programs started later (the browser, say) must not inherit them.
  qunsetenv("QT_XCB_GL_INTEGRATION");
  qunsetenv("QT_QPA_OFFSCREEN_NO_GLX");
  return app;
}

}  // namespace Rendering
