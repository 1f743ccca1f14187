#include "DemoSite.h"

#include <httplib.h>

#include <cstdio>

#include "RequestLog.h"

namespace demo {
namespace {

constexpr size_t kMaxBody = 32 * 1024 * 1024;  // a few pictures' worth of Base64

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
    Reply reply = it->second(req, store_);
    noteSignIn(req.op, reply, store_);
    return reply;
  }
  if (req.field("post_type") == "ad_listing") return adPage(req, store_);
  if (req.path == "/api/newav") return usageReport(req, store_);
  return Reply{404, "not found", "text/plain; charset=utf-8"};
}

void DemoSite::mount(httplib::Server& server) {
  server.set_payload_max_length(kMaxBody);
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    send(dispatch(parseSiteRequest(req.method, req.target, req.body)), res);
  };
  server.Get("/", handle);
  server.Post("/", handle);
  server.Post("/api/newav", handle);
  server.Get(R"(/images/([A-Za-z0-9_.-]+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(store_.mutex);
    send(servePicture(req.matches[1].str(), store_), res);
  });
  server.Get(R"(/tiles/(\d{1,2})/(\d{1,7})/(\d{1,7})\.png)", [](const httplib::Request& req, httplib::Response& res) {
    send(mapTile(std::stoi(req.matches[1].str()), std::stoi(req.matches[2].str()), std::stoi(req.matches[3].str())),
         res);
  });
  server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    if (log_) log_(logLine(parseSiteRequest(req.method, req.target, req.body), res.status, res.body.size()));
  });
}

}  // namespace demo
