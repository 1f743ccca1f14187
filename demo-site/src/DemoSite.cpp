#include "DemoSite.h"

#include <httplib.h>

#include <cstdio>
#include <optional>

#include "RequestLog.h"

namespace demo {
namespace {

constexpr size_t kMaxBody = 32 * 1024 * 1024;  // a few pictures' worth of Base64

// The POST body being read, and the request as dispatched, kept for its log line: httplib logs on the thread that
// ran the handler.
thread_local std::string postedBody;
thread_local std::optional<SiteRequest> answered;

void send(const Reply& reply, httplib::Response& res) {
  res.status = reply.status;
  res.set_content(reply.body, reply.type.c_str());
}

}  // namespace

DemoSite::DemoSite(DemoOptions options) : store_(std::move(options)) {
  addDocumentRoutes(routes_);
  addAdListRoutes(routes_);
  addAdPostRoutes(routes_);
  addUserRoutes(routes_);
  addMediaRoutes(routes_);
  log_ = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
}

bool DemoSite::load(std::string& error) { return store_.load(error); }

Reply DemoSite::dispatch(const SiteRequest& req) {
  std::lock_guard lock(store_.mutex);
  if (!req.op.empty()) {
    auto it = routes_.find(req.op);
    if (it == routes_.end()) return Reply{404, "unknown operation", "text/plain; charset=utf-8"};
    return it->second(req, store_);
  }
  if (req.field("post_type") == "ad_listing") return adPage(req, store_);
  if (req.path == "/api/newav") return usageReport(req, store_);
  return Reply{404, "not found", "text/plain; charset=utf-8"};
}

void DemoSite::mount(httplib::Server& server) {
  server.set_payload_max_length(kMaxBody);
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    send(dispatch(answered.emplace(parseSiteRequest(req.method, req.target, req.body))), res);
  };
  // POST bodies are read whole here: httplib's own reading refuses form bodies over 8 KB, which a picture is.
  auto handlePost = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
    postedBody.clear();
    const bool whole = read([](const char* data, size_t length) {
      postedBody.append(data, length);
      return postedBody.size() <= kMaxBody;
    });
    if (!whole) {
      send(Reply{413, "too large", "text/plain; charset=utf-8"}, res);
      return;
    }
    send(dispatch(answered.emplace(parseSiteRequest(req.method, req.target, postedBody))), res);
  };
  server.Get("/", handle);
  server.Post("/", handlePost);
  server.Post("/api/newav", handlePost);
  server.Get(R"(/images/([A-Za-z0-9_.-]+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(store_.mutex);
    send(servePicture(req.matches[1].str(), store_), res);
  });
  server.Get(R"(/tiles/(\d{1,2})/(\d{1,7})/(\d{1,7})\.png)", [](const httplib::Request& req, httplib::Response& res) {
    send(mapTile(std::stoi(req.matches[1].str()), std::stoi(req.matches[2].str()), std::stoi(req.matches[3].str())),
         res);
  });
  // Pictures, tiles and refused bodies were never dispatched: their line reads the request here.
  server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    if (log_) {
      if (!answered)
        answered.emplace(parseSiteRequest(req.method, req.target, req.method == "POST" ? postedBody : req.body));
      log_(logLine(*answered, res.status, res.body.size()));
    }
    answered.reset();
    postedBody.clear();
  });
}

}  // namespace demo
