#include "Routes.h"

namespace demo {

Reply jsonReply(const Json& v) { return Reply{200, dump(v)}; }

Reply textReply(const std::string& text, const std::string& type) { return Reply{200, text, type}; }

std::string htmlEscape(const std::string& s) {
  std::string out;
  for (const char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

void addDocumentRoutes(Routes& routes) {
  routes["tarvex_setting"] = [](const SiteRequest&, SiteStore& s) { return Reply{200, s.settingsText}; };
  routes["tarvex_get_word"] = [](const SiteRequest&, SiteStore& s) { return Reply{200, s.wordsText}; };
  routes["tarvex_get_lang"] = [](const SiteRequest&, SiteStore& s) { return Reply{200, s.langsText}; };
  routes["tarvex_GET_ads_cat"] = [](const SiteRequest&, SiteStore& s) { return Reply{200, s.categoriesText}; };
}

}  // namespace demo
