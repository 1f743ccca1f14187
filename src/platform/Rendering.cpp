#include "platform/Rendering.h"

#include <unistd.h>

#include <QDir>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegularExpression>

namespace Rendering {

namespace {

// The engine's flags choose its rendering only through these; the others (--no-sandbox, say) leave it to us.
bool renderingFlagGiven() {
  static const QStringList rendering = {QStringLiteral("use-gl"), QStringLiteral("use-angle"),
                                        QStringLiteral("disable-gpu"), QStringLiteral("disable-gpu-compositing")};
  static const QRegularExpression space(QStringLiteral("\\s+"));
  const QString flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
  for (const QString& flag : flags.split(space, Qt::SkipEmptyParts)) {
    // A switch starts with one dash or two, and may carry a value after "=".
    if (!flag.startsWith(QLatin1Char('-'))) continue;
    QString name = flag.section(QLatin1Char('='), 0, 0);
    while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
    if (rendering.contains(name)) return true;
  }
  return false;
}

bool chosenThroughEnvironment() {
  for (const char* name :
       {"QT_XCB_GL_INTEGRATION", "QT_QPA_OFFSCREEN_NO_GLX", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QT_OPENGL"})
    if (qEnvironmentVariableIsSet(name)) return true;
  return renderingFlagGiven();
}

QtMessageHandler passOn = nullptr;
// Whether makeApplication chose software; the engine's start sets Qt's OpenGL attributes again, so only this tells.
bool inSoftware = false;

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

bool keepsOpenGL() { return gpuPresent() || chosenThroughEnvironment(); }

bool drawsWithOpenGL() { return !inSoftware && QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL; }

void prepareTopLevel(QWidget* window) {
  if (!drawsWithOpenGL()) return;
  // A Quick widget is what the engine's views are made of; a hidden one of no size makes Qt give its window the
  // OpenGL surface as the window is first made.
  auto* surface = new QQuickWidget(window);
  surface->setObjectName(QStringLiteral("openGLSurface"));
  surface->setFocusPolicy(Qt::NoFocus);
  surface->resize(0, 0);
  surface->hide();
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
  if (keepsOpenGL()) return std::make_unique<QApplication>(argc, argv);
  inSoftware = true;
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
