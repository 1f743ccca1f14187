// A whole process start, from starting the program to the main tab bar, beside two fixed references timed in the same
// run: a plain bare Qt Widgets window (to its first paint) and the same window with Qt::AA_ShareOpenGLContexts set
// before the application object (the set-up the web engine asks for). The application is the built program itself,
// started against a small stand-in of the site served here on the address built into it; the main list's first
// request tells that the tab bar is up. Each program is started once unmeasured first, so its files are in the page
// cache; the application's first start also stores the settings, words and languages that every repeated start
// finds. Needs a display (the references are about what a display's OpenGL costs): run under xvfb-run -a.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "platform/Config.h"

namespace {

// The stand-in of the site: the three documents of the start-up and the usage report; any request for ads marks the
// main list, and with it the tab bar, as shown.
class StartSite {
 public:
  StartSite() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const std::string query = request.target;
      if (query.find("tarvex_setting") != std::string::npos)
        response.set_content(R"({"app_setting":{"clr_act_bg":"1E88E5","str_imgsplash":null},"cp_ad_fields":[]})",
                             "application/json");
      else if (query.find("tarvex_get_word") != std::string::npos)
        response.set_content(R"({"words":[]})", "application/json");
      else if (query.find("tarvex_get_lang") != std::string::npos)
        response.set_content(
            R"({"language":[{"ID":"1","slug":"fa","title":"فارسی","direction":"rtl","display":"show"}]})",
            "application/json");
      else if (query.find("ads") != std::string::npos) {
        listAsked_ = true;
        response.set_content("[]", "application/json");
      } else
        response.set_content(R"({"av":{"install_id":"1"}})", "application/json");
    });
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      if (request.target.find("ads") != std::string::npos) {
        listAsked_ = true;
        response.set_content("[]", "application/json");
      } else {
        response.set_content(R"({"av":{"install_id":"1"}})", "application/json");
      }
    });
    const QUrl site(Config::siteUrl());
    bound_ = server_.bind_to_port(ss(site.host()), site.port(80));
    if (bound_) thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~StartSite() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  bool bound() const { return bound_; }
  void reset() { listAsked_ = false; }
  bool listAsked() const { return listAsked_; }

 private:
  static std::string ss(const QString& s) { return s.toStdString(); }

  httplib::Server server_;
  std::thread thread_;
  bool bound_ = false;
  std::atomic<bool> listAsked_{false};
};

StartSite& site() {
  static StartSite s;
  return s;
}

QProcessEnvironment environment(const QString& home, const QStringList& extra) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& pair : extra) env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
  env.insert(QStringLiteral("TARVEX_NO_KEYRING"), QStringLiteral("1"));
  return env;
}

// Milliseconds from starting the program until shown() holds, or -1 when it did not within 60 s.
struct Program {
  QString path;
  QStringList arguments;
  QStringList environment;  // NAME=value
};

double startOnce(const Program& program, const QString& home, const std::function<bool(QProcess&)>& shown) {
  QProcess process;
  process.setProcessEnvironment(environment(home, program.environment));
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  process.start(program.path, program.arguments);
  bool reached = false;
  while (clock.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
    process.waitForReadyRead(1);
    if ((reached = shown(process))) break;
  }
  reached = reached || shown(process);
  const double ms = clock.nsecsElapsed() / 1e6;
  process.kill();
  process.waitForFinished(10000);
  return reached ? ms : -1;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::map<std::string, double>& medians() {
  static std::map<std::string, double> m;
  return m;
}

void timeStarts(benchmark::State& state, const std::string& name, const Program& program,
                const std::function<bool(QProcess&)>& shown, const std::function<void()>& before = {}) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run -a");
    return;
  }
  QTemporaryDir home;
  if (before) before();
  startOnce(program, home.path(), shown);  // the page cache, and the application's first start
  std::vector<double> times;
  for (auto _ : state) {
    if (before) before();
    const double ms = startOnce(program, home.path(), shown);
    if (ms < 0) {
      state.SkipWithError("the program did not show its window");
      break;
    }
    times.push_back(ms);
    state.SetIterationTime(ms / 1e3);
  }
  const double m = median(times);
  medians()[name] = m;
  state.counters["median_ms"] = m;
  for (const char* reference : {"bare", "bare_shared_gl"})
    if (name != reference && medians().count(reference) && medians()[reference] > 0)
      state.counters[std::string("x_") + reference] = m / medians()[reference];
}

bool printedShown(QProcess& process) { return process.readAllStandardOutput().contains("shown"); }

void BM_ProcessStart_BareWindow(benchmark::State& state) {
  timeStarts(state, "bare", {QStringLiteral(TARVEX_BARE_WINDOW), {}, {}}, printedShown);
}
BENCHMARK(BM_ProcessStart_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ProcessStart_BareWindowSharedGL(benchmark::State& state) {
  timeStarts(state, "bare_shared_gl", {QStringLiteral(TARVEX_BARE_WINDOW), {QStringLiteral("--shared-gl")}, {}},
             printedShown);
}
BENCHMARK(BM_ProcessStart_BareWindowSharedGL)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void appStarts(benchmark::State& state, const std::string& name, const QStringList& environment) {
  if (!site().bound()) {
    state.SkipWithError(
        qPrintable(QStringLiteral("cannot serve the site on %1: is something else there?").arg(Config::siteUrl())));
    return;
  }
  timeStarts(
      state, name, {QStringLiteral(TARVEX_APP), {}, environment}, [](QProcess&) { return site().listAsked(); },
      [] { site().reset(); });
}

void BM_ProcessStart_AppRepeatedStartToMainTabBar(benchmark::State& state) { appStarts(state, "app", {}); }
BENCHMARK(BM_ProcessStart_AppRepeatedStartToMainTabBar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The application as it starts where a rendering was chosen through the environment: the engine's OpenGL set-up
// whether or not a GPU is present, as every start was before the software choice.
void BM_ProcessStart_AppRepeatedStartToMainTabBar_OpenGLSetUp(benchmark::State& state) {
  appStarts(state, "app_opengl", {QStringLiteral("QSG_RHI_BACKEND=opengl")});
}
BENCHMARK(BM_ProcessStart_AppRepeatedStartToMainTabBar_OpenGLSetUp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace
