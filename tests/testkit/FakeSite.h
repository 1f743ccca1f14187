#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Json.h"

namespace httplib {
class Server;
}

// What the fake site received.
struct FakeRequest {
  std::string method;
  std::string path;
  std::string target;  // path and query as sent
  std::string key;     // the "tarvex_..." operation of the query, else the path
  std::string body;
  std::string contentType;
  std::map<std::string, std::string> params;  // decoded query and form fields
  Json in;                                    // the decoded "in" field parsed as JSON (null when none)
};

struct FakeReply {
  std::string body;
  int status = 200;
  int delayMs = 0;
  bool noReply = false;   // hold the request until the site stops
  bool cutShort = false;  // break the answer off after its headers: a transfer that failed
  std::string contentType = "application/json; charset=utf-8";
  std::string binary;  // served instead of body when set (pictures)
};

// A stand-in of the classifieds site on 127.0.0.1 with a free port. Routes are keyed by the operation
// ("tarvex_setting") or, for other paths, by the path ("/api/newav"); an unknown route answers 404.
class FakeSite {
 public:
  FakeSite();
  ~FakeSite();

  QString url() const;
  int port() const { return port_; }

  void reply(const std::string& key, const std::string& body, int delayMs = 0);
  void reply(const std::string& key, FakeReply reply);
  // Replies that depend on the request; called on the server's thread.
  void handle(const std::string& key, std::function<FakeReply(const FakeRequest&)> handler);
  void noReply(const std::string& key);

  std::vector<FakeRequest> requests() const;
  std::vector<FakeRequest> requests(const std::string& key) const;
  size_t count(const std::string& key) const;
  // Also starts counting the most requests served at once afresh.
  void clearRequests();
  // The most requests the site was serving at one moment (from their arrival to their reply).
  size_t peakInFlight() const;

  // Processes Qt events until n requests arrived in all, or the time runs out.
  bool waitForRequests(size_t n, int timeoutMs = 5000) const;

  // Points the application's site URL and statistics endpoint at this site.
  void install() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::map<std::string, std::function<FakeReply(const FakeRequest&)>> routes_;
  std::vector<FakeRequest> received_;
  size_t inFlight_ = 0;
  size_t peakInFlight_ = 0;
};

// A closed port on 127.0.0.1: requests there get no reply at all.
QString closedSiteUrl();
