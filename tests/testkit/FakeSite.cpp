/*
 * Runs a small HTTP server on a free loopback port in its own thread. Each request is recorded,
 * keyed by its operation, and answered by the handler set for that key, or with a 404 when none is
 * set; the FakeReply can hold the answer, delay it, cut it short or serve binary data. The routes,
 * the record, the in-flight counts and the stopping flag share one mutex, and the condition
 * variable wakes held and delayed requests when the site is destroyed.
 */
#include "FakeSite.h"

#include <httplib.h>

#include <QTcpServer>
#include <algorithm>

#include "Wait.h"
#include "platform/Config.h"

namespace {
// E.g. "/?tarvex_setting" gives "tarvex_setting", while "/api/newav?x=1" gives "/api/newav"
// because its first item lacks the prefix.
std::string operationKey(const httplib::Request& req) {
  // The operation is the first query item, as in "/?tarvex_setting" or "?tarvex_forget&in=...".
  const auto q = req.target.find('?');
  if (q != std::string::npos) {
    std::string first = req.target.substr(q + 1);
    // With no "&" or "=" the whole rest is kept.
    first = first.substr(0, first.find_first_of("&="));
    if (first.rfind("tarvex_", 0) == 0) return first;
  }
  return req.path;
}
}  // namespace

FakeSite::FakeSite() : server_(std::make_unique<httplib::Server>()) {
  auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    FakeRequest r;
    r.method = req.method;
    r.path = req.path;
    r.target = req.target;
    r.key = operationKey(req);
    r.body = req.body;
    r.contentType = req.get_header_value("Content-Type");
    for (const auto& [k, v] : req.params) r.params[k] = v;
    // Parses without throwing; a body that is not JSON becomes discarded and is then replaced by
    // null.
    if (auto it = r.params.find("in"); it != r.params.end()) r.in = Json::parse(it->second, nullptr, false);
    if (r.in.is_discarded()) r.in = nullptr;

    // The handler is copied under the lock and called outside it, so a slow or held reply does not
    // block other requests, and handle() may replace the route meanwhile.
    std::function<FakeReply(const FakeRequest&)> route;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.push_back(r);
      peakInFlight_ = std::max(peakInFlight_, ++inFlight_);
      if (auto it = routes_.find(r.key); it != routes_.end()) route = it->second;
    }
    // A scope guard: the deleter takes the request out of the in-flight count on every return
    // below, the 404 and the held reply included.
    const std::shared_ptr<void> served(nullptr, [this](void*) {
      std::lock_guard<std::mutex> lock(mutex_);
      --inFlight_;
    });
    if (!route) {
      res.status = 404;
      res.set_content("<html><body>not found</body></html>", "text/html");
      return;
    }
    const FakeReply out = route(r);
    if (out.noReply) {
      std::unique_lock<std::mutex> lock(mutex_);
      // A held request waits until the destructor sets stopping_, so it never blocks shutdown.
      released_.wait(lock, [this] { return stopping_; });
      return;
    }
    if (out.delayMs > 0) {
      std::unique_lock<std::mutex> lock(mutex_);
      // The predicate lets the destructor cut a delay short.
      released_.wait_for(lock, std::chrono::milliseconds(out.delayMs), [this] { return stopping_; });
    }
    res.status = out.status;
    // The provider promises one byte more than the body and then fails, so the transfer breaks off
    // after the headers.
    if (out.cutShort) {
      // The promised body never comes.
      res.set_content_provider(out.body.size() + 1, out.contentType.c_str(),
                               [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    if (!out.binary.empty())
      res.set_content(out.binary, out.contentType.c_str());
    else
      res.set_content(out.body, out.contentType.c_str());
  };
  // One request per connection, so stopping never waits for an idle keep-alive connection.
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  // bind_to_any_port picks a free port and returns it.
  port_ = server_->bind_to_any_port("127.0.0.1");
  // The constructor returns only once the server runs, so a request sent right after construction
  // finds it listening.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeSite::~FakeSite() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The flag is set under the lock before the notify, so no held handler can miss it; otherwise
    // join would wait forever on a request with noReply.
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

QString FakeSite::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void FakeSite::reply(const std::string& key, const std::string& body, int delayMs) {
  FakeReply r;
  r.body = body;
  r.delayMs = delayMs;
  reply(key, r);
}

void FakeSite::reply(const std::string& key, FakeReply reply) {
  handle(key, [reply](const FakeRequest&) { return reply; });
}

void FakeSite::handle(const std::string& key, std::function<FakeReply(const FakeRequest&)> handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[key] = std::move(handler);
}

void FakeSite::noReply(const std::string& key) {
  FakeReply r;
  r.noReply = true;
  reply(key, r);
}

std::vector<FakeRequest> FakeSite::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

std::vector<FakeRequest> FakeSite::requests(const std::string& key) const {
  std::vector<FakeRequest> out;
  for (const auto& r : requests())
    if (r.key == key) out.push_back(r);
  return out;
}

size_t FakeSite::count(const std::string& key) const { return requests(key).size(); }

void FakeSite::clearRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  received_.clear();
  // Requests still open keep counting, so the peak starts again from the present in-flight count,
  // not from zero.
  peakInFlight_ = inFlight_;
}

size_t FakeSite::peakInFlight() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return peakInFlight_;
}

bool FakeSite::waitForRequests(size_t n, int timeoutMs) const {
  return waitUntil([&] { return requests().size() >= n; }, timeoutMs);
}

void FakeSite::install() const {
  Config::setSiteUrl(url());
  Config::setStatsUrl(url() + QStringLiteral("/api/newav"));
}

QString closedSiteUrl() {
  // Bind a port and give it up again: nothing listens there afterwards.
  QTcpServer probe;
  // Port 0 asks the system for any free port.
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1").arg(port);
}
