// A whole process start, from starting the program to the first paint of what the user then sees, beside two fixed
// references timed in the same run: a plain bare Qt Widgets window (to its first paint) and the same window with
// Qt::AA_ShareOpenGLContexts set before the application object (the set-up the web engine asks for). The application
// is the built program itself, started against a small stand-in of the site served here on the address built into it;
// its clock stops at the log line of the main tab bar's first paint. Each program is started once unmeasured first,
// so its files are in the page cache; the application's first start also stores the settings, words and languages
// that every repeated start finds. Needs a display (the references are about what a display's OpenGL costs): run
// under xvfb-run -a. TARVEX_BASELINE_APP may name another build of the application (an earlier commit's, say): it then
// takes its turns beside this one, on both paths, so a change is timed under the same load as what it changes.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <map>
#include <thread>
#include <vector>

#include "platform/Config.h"

namespace {

// The stand-in of the site: the three documents of the start-up, empty ad lists and the usage report.
class StartSite {
 public:
  StartSite() {
    server_.Get(".*", [](const httplib::Request& request, httplib::Response& response) {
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
      else if (query.find("ads") != std::string::npos)
        response.set_content("[]", "application/json");
      else
        response.set_content(R"({"av":{"install_id":"1"}})", "application/json");
    });
    server_.Post(".*", [](const httplib::Request& request, httplib::Response& response) {
      if (request.target.find("ads") != std::string::npos)
        response.set_content("[]", "application/json");
      else
        response.set_content(R"({"av":{"install_id":"1"}})", "application/json");
    });
    // Past connections of an earlier run may linger on the port; a server still listening there is refused.
    server_.set_socket_options([](socket_t socket) {
      int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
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

 private:
  static std::string ss(const QString& s) { return s.toStdString(); }

  httplib::Server server_;
  std::thread thread_;
  bool bound_ = false;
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

struct Program {
  QString path;
  QStringList arguments;
  QStringList environment;  // NAME=value
};

// Milliseconds from starting the program until its output holds the marker, or -1 when it did not within 60 s.
double startOnce(const Program& program, const QString& home, const QByteArray& marker) {
  QProcess process;
  process.setProcessEnvironment(environment(home, program.environment));
  // The bare window writes its marker on standard output, the application logs its line on standard error.
  process.setProcessChannelMode(QProcess::MergedChannels);
  QByteArray output;
  QElapsedTimer clock;
  clock.start();
  process.start(program.path, program.arguments);
  bool reached = false;
  while (clock.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
    process.waitForReadyRead(1);
    output += process.readAllStandardOutput();
    if ((reached = output.contains(marker))) break;
  }
  const double ms = clock.nsecsElapsed() / 1e6;
  reached = reached || (output + process.readAllStandardOutput()).contains(marker);
  process.kill();
  process.waitForFinished(10000);
  return reached ? ms : -1;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

const QByteArray kBareShown = "shown\n";
const QByteArray kAppShown = "Start: the main tab bar is on screen";

struct Contender {
  const char* name;
  Program program;
  QByteArray shown;
  std::vector<double> times;
};

// The programs take turns, in a turning order, so that a change in the machine's load falls on all alike.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run -a");
    return;
  }
  if (!site().bound()) {
    state.SkipWithError(
        qPrintable(QStringLiteral("cannot serve the site on %1: is something else there?").arg(Config::siteUrl())));
    return;
  }
  const QString bare = QStringLiteral(TARVEX_BARE_WINDOW);
  const QString app = QStringLiteral(TARVEX_APP);
  std::vector<Contender> contenders = {
      {"bare", {bare, {}, {}}, kBareShown, {}},
      {"bare_shared_gl", {bare, {QStringLiteral("--shared-gl")}, {}}, kBareShown, {}},
      // Repeated starts: the first, unmeasured, stores what they find.
      {"app", {app, {}, {}}, kAppShown, {}},
      // Where a rendering was chosen through the environment the application keeps the engine's OpenGL set-up,
      // as every start did before it chose software without a GPU.
      {"app_opengl", {app, {}, {QStringLiteral("QSG_RHI_BACKEND=opengl")}}, kAppShown, {}},
  };
  const QString baseline = qEnvironmentVariable("TARVEX_BASELINE_APP");
  if (!baseline.isEmpty()) {
    contenders.push_back({"baseline", {baseline, {}, {}}, kAppShown, {}});
    contenders.push_back(
        {"baseline_opengl", {baseline, {}, {QStringLiteral("QSG_RHI_BACKEND=opengl")}}, kAppShown, {}});
  }
  QTemporaryDir home;
  for (Contender& c : contenders) startOnce(c.program, home.path(), c.shown);  // the page cache, the first start
  size_t round = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < contenders.size(); ++k) {
      // Every other round runs the other way round, so each program follows each of its neighbours: a start that
      // follows another is slowed by what that one leaves behind (its engine processes ending, say).
      const size_t at = round % 2 ? contenders.size() - 1 - k : k;
      Contender& c = contenders[(round / 2 + at) % contenders.size()];
      const double ms = startOnce(c.program, home.path(), c.shown);
      if (ms < 0) {
        state.SkipWithError(qPrintable(QStringLiteral("%1 did not show its window").arg(c.name)));
        return;
      }
      c.times.push_back(ms);
      if (std::string(c.name) == "app") state.SetIterationTime(ms / 1e3);
    }
    ++round;
  }
  std::map<std::string, double> m;
  for (const Contender& c : contenders) m[c.name] = median(c.times);
  for (const auto& [name, ms] : m) state.counters[name + "_ms"] = ms;
  state.counters["app_x_bare"] = m["app"] / m["bare"];
  state.counters["app_x_bare_shared_gl"] = m["app"] / m["bare_shared_gl"];
  state.counters["app_opengl_x_bare"] = m["app_opengl"] / m["bare"];
  state.counters["bare_shared_gl_x_bare"] = m["bare_shared_gl"] / m["bare"];
  if (!baseline.isEmpty()) {
    state.counters["baseline_x_bare"] = m["baseline"] / m["bare"];
    state.counters["baseline_opengl_x_bare"] = m["baseline_opengl"] / m["bare"];
  }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
