/*
 * Builds one console line per request. Password and api_key values become "***" both in the fields
 * and, recursively, inside the "in" JSON, and long values are cut.
 */
#include "RequestLog.h"

#include <ctime>

namespace demo {
namespace {

bool isSecret(const std::string& key) { return key == "pass" || key == "password" || key == "api_key"; }

std::string shorten(const std::string& s, size_t max) {
  if (s.size() <= max) return s;
  size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
  return s.substr(0, cut) + "...";
}

}  // namespace

Json maskSecrets(const Json& v) {
  if (v.is_array()) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(maskSecrets(e));
    return out;
  }
  if (!v.is_object()) return v;
  Json out = Json::object();
  for (auto it = v.begin(); it != v.end(); ++it) {
    // Only these exact, case-sensitive keys are masked, at any depth. An "image" string shows only
    // its length, as "<5120 chars>".
    if (isSecret(it.key()))
      out[it.key()] = "***";
    else if (it.key() == "image" && it->is_string())
      out[it.key()] = "<" + std::to_string(it->get_ref<const std::string&>().size()) + " chars>";
    else
      out[it.key()] = maskSecrets(*it);
  }
  return out;
}

std::string logLine(const SiteRequest& req, int status, size_t replyBytes) {
  char stamp[16] = "";
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%H:%M:%S", &tm);
  std::string line = std::string(stamp) + " " + req.method + " " + (req.op.empty() ? req.path : req.op);
  for (const auto& [key, value] : req.fields) line += " " + key + "=" + (isSecret(key) ? "***" : shorten(value, 60));
  // An "in" that failed to parse is stored as null and logged as "<not JSON>".
  if (req.hasIn) line += " in=" + (req.in.is_null() ? "<not JSON>" : shorten(dump(maskSecrets(req.in)), 300));
  line += " -> " + std::to_string(status) + " (" + std::to_string(replyBytes) + " bytes)";
  return line;
}

}  // namespace demo
