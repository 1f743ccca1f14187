#pragma once

#include <functional>
#include <memory>
#include <string>

#include "DemoOptions.h"
#include "Routes.h"
#include "SiteStore.h"

namespace httplib {
class Server;
}

namespace demo {

// The demo site's routes over one in-memory store. load() first, then mount()
// on a server that is bound (or about to listen) where options().base() says.
class DemoSite {
 public:
  explicit DemoSite(DemoOptions options);

  bool load(std::string& error);
  void mount(httplib::Server& server);
  // Where the one-line request log goes; standard output by default, nothing
  // when empty.
  void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

  SiteStore& store() { return store_; }

 private:
  Reply dispatch(const SiteRequest& req);

  SiteStore store_;
  Routes routes_;
  std::function<void(const std::string&)> log_;
};

}  // namespace demo
