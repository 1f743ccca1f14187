// Picking a photo of 4000 x 3000 in the ad form: the longest time the window's thread is held, from the file being
// chosen until the form shows the picture and holds it ready to send. A 1 ms heartbeat on the main thread measures
// every stall. The reference reads the same file whole on the main thread and hands it to the form, as the picker did
// before it read pictures off that thread.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>
#include <functional>

#include "FakeSite.h"
#include "Photo.h"
#include "PhotoPickerDouble.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "platform/ImageEncoder.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/Window.h"
#include "post/PictureStrip.h"
#include "post/PostScreens.h"
#include "post/VCNew_EditAD_Custom.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

struct Setup {
  FakeSite site;
  QTemporaryDir folder;
  QString path;
  Setup() {
    site.install();
    Json doc = sitedocs::settings();
    doc["cp_options"]["num_images"] = "100";
    sitedocs::storeSettings(doc);
    registerPostScreens(Storyboard::main());
    path = folder.filePath(QStringLiteral("photo.jpg"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(ImageEncoder::jpeg(photo(), 0.9));
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The longest gap between heartbeats, in milliseconds, while start() runs and until done() holds; cpuMs gets the
// time the main thread spent on the processor meanwhile (work, not waiting for a turn on a busy machine).
double longestStall(const std::function<void()>& start, const std::function<bool()>& done, double& cpuMs) {
  const double cpuBefore = threadCpuMs();
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  QTimer beat;
  beat.setTimerType(Qt::PreciseTimer);
  beat.setInterval(1);
  QObject::connect(&beat, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  beat.start();
  last = clock.nsecsElapsed();
  start();
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  longest = std::max(longest, clock.nsecsElapsed() - last);
  cpuMs = threadCpuMs() - cpuBefore;
  return longest / 1e6;
}

void pickInForm(benchmark::State& state, bool readOnMainThread) {
  qInstallMessageHandler(quiet);
  Setup& s = setup();
  PhotoPickerDouble picker;
  Window window;
  auto* nav = new NavigationController(new ViewController());
  window.setRootViewController(nav);
  window.makeKeyAndVisible();
  auto* form = qobject_cast<VCNew_EditAD_Custom*>(
      Storyboard::main().instantiateViewControllerWithIdentifier("VCNew_EditAD_Custom"));
  form->setProperty("cat_id", 11);
  nav->pushViewController(form, false);
  double worst = 0;
  double cpu = 0;
  for (auto _ : state) {
    const int before = form->view_pic->count();
    const auto shown = [&] { return form->view_pic->count() > before; };
    double stall = 0;
    double cpuMs = 0;
    if (readOnMainThread) {
      stall = longestStall([&] { form->didPickImage(PhotoPicker::readPicture(s.path)); }, shown, cpuMs);
    } else {
      form->view_pic->btn_add->click();
      stall = longestStall([&] { picker->choose(s.path); }, shown, cpuMs);
    }
    cpu += cpuMs;
    if (!shown()) state.SkipWithError("the picture did not come");
    worst = std::max(worst, stall);
    state.SetIterationTime(stall / 1e3);
    while (form->view_pic->count() > 0) form->view_pic->removeAt(0);
  }
  state.counters["worst_ms"] = worst;
  state.counters["main_thread_cpu_ms"] = cpu / double(state.iterations());
  window.setRootViewController(nullptr);
  flushDeletes();
  qInstallMessageHandler(nullptr);
}

void BM_PickPhotoLongestMainThreadStall(benchmark::State& state) { pickInForm(state, false); }
BENCHMARK(BM_PickPhotoLongestMainThreadStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PickPhotoLongestMainThreadStall_ReadOnMainThread(benchmark::State& state) { pickInForm(state, true); }
BENCHMARK(BM_PickPhotoLongestMainThreadStall_ReadOnMainThread)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The same heartbeat with nothing to do for about as long as a picture takes to read: what the machine's load alone
// makes of the longest gap.
void BM_IdleHeartbeatLongestGap(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer wait;
    double cpuMs = 0;
    const double gap = longestStall([&] { wait.start(); }, [&] { return wait.elapsed() >= 150; }, cpuMs);
    state.SetIterationTime(gap / 1e3);
  }
}
BENCHMARK(BM_IdleHeartbeatLongestGap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
