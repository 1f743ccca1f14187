/*
 * Provides the shared reply builders and the routes that hand back the stored documents: settings,
 * words, languages and categories. Each is sent as the text kept in the store. The settings route
 * can instead answer with a broken reply that the options ask for, counted per request.
 */
#include "Routes.h"

namespace demo {

Reply jsonReply(const Json& v) { return Reply{200, dump(v)}; }

Reply textReply(const std::string& text, const std::string& type) { return Reply{200, text, type}; }

// Each character maps on its own, so escaping twice turns "&amp;" into "&amp;amp;".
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

namespace {

// The settings, unless the options ask for a reply that is none.
Reply settingsReply(SiteStore& s) {
  const DemoOptions& o = s.options();
  // The counter advances on every settings request, including ones answered normally. With
  // settingsReplyTimes 2, requests 0 and 1 get the broken reply, and request 2 onward gets the
  // settings.
  const int asked = s.settingsAsked++;
  if (o.settingsReply.empty() || (o.settingsReplyTimes > 0 && asked >= o.settingsReplyTimes))
    return Reply{200, s.settingsText};
  if (o.settingsReply == "error-page")
    return Reply{500,
                 "<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head>"
                 "<body><h1>Internal Server Error</h1><p>The server could not answer.</p></body></html>",
                 "text/html; charset=utf-8"};
  // Any settingsReply value other than "error-page" sends the settings without "app_setting".
  Json doc = s.settings;
  doc.erase("app_setting");
  return jsonReply(doc);
}

}  // namespace

void addDocumentRoutes(Routes& routes) {
  routes["tarvex_setting"] = [](const SiteRequest&, SiteStore& s) { return settingsReply(s); };
  routes["tarvex_get_word"] = [](const SiteRequest&, SiteStore& s) { return Reply{200, s.wordsText}; };
  routes["tarvex_get_lang"] = [](const SiteRequest&, SiteStore& s) { return Reply{200, s.langsText}; };
  routes["tarvex_GET_ads_cat"] = [](const SiteRequest&, SiteStore& s) { return Reply{200, s.categoriesText}; };
}

}  // namespace demo
