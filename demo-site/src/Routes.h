#pragma once

#include <functional>
#include <map>
#include <string>

#include "SiteRequest.h"
#include "SiteStore.h"

namespace demo {

struct Reply {
  int status = 200;
  std::string body;
  std::string type = "application/json; charset=utf-8";
};

// Operation ("tarvex_login") -> handler. Handlers run with the store locked.
using Handler = std::function<Reply(const SiteRequest&, SiteStore&)>;
using Routes = std::map<std::string, Handler>;

Reply jsonReply(const Json& v);
Reply textReply(const std::string& text, const std::string& type = "text/plain; charset=utf-8");
std::string htmlEscape(const std::string& s);

void addDocumentRoutes(Routes& routes);  // settings, words, languages, categories
void addAdListRoutes(Routes& routes);    // the lists and own ads
void addAdPostRoutes(Routes& routes);    // new, edited, sold and deleted ads
void addUserRoutes(Routes& routes);      // login, registration, forgotten password
void addMediaRoutes(Routes& routes);     // picture upload, payment pages

// Requests by path rather than by operation.
Reply servePicture(const std::string& name, SiteStore& store);
Reply usageReport(const SiteRequest& req, SiteStore& store);
Reply adPage(const SiteRequest& req, SiteStore& store);
Reply mapTile(int z, int x, int y);  // /tiles/{z}/{x}/{y}.png

}  // namespace demo
