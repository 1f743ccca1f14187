// The fixed references of the process-start benchmark: a plain Qt Widgets window of the application's size that
// writes "shown" once it is first painted and quits. With --shared-gl, Qt::AA_ShareOpenGLContexts is set before the
// application object, as the web engine's set-up asks.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (shown_) return;
    shown_ = true;
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QApplication::quit);
  }

 private:
  bool shown_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--shared-gl") == 0) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  Window window;
  window.resize(390, 844);
  window.show();
  return app.exec();
}
