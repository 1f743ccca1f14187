/*
 * Turns method, target and body into a SiteRequest: the decoded path, an optional leading
 * operation name, the fields and the "in" JSON. The query is read first, then the POST body. An
 * "in" in the body replaces one from the query, while for other fields the query value wins.
 */
#include "SiteRequest.h"

namespace demo {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Items are split on "&". An item without "=" gets an empty value and empty keys are dropped.
// emplace keeps the first duplicate, so "a=1&a=2" gives a=1.
void splitItems(std::string_view s, bool plusIsSpace, std::map<std::string, std::string>& out) {
  while (!s.empty()) {
    const size_t amp = s.find('&');
    const std::string_view item = s.substr(0, amp);
    const size_t eq = item.find('=');
    const std::string key = percentDecode(item.substr(0, eq), plusIsSpace);
    const std::string value = eq == std::string_view::npos ? "" : percentDecode(item.substr(eq + 1), plusIsSpace);
    if (!key.empty()) out.emplace(key, value);
    if (amp == std::string_view::npos) break;
    s.remove_prefix(amp + 1);
  }
}

void setIn(SiteRequest& r, std::string value) {
  r.hasIn = true;
  r.inText = std::move(value);
  // Bad JSON is parsed without exceptions and stored as null, while hasIn still records that "in"
  // was sent.
  r.in = Json::parse(r.inText, nullptr, false);
  if (r.in.is_discarded()) r.in = nullptr;
}

}  // namespace

std::string SiteRequest::field(const std::string& key) const {
  auto it = fields.find(key);
  return it == fields.end() ? "" : it->second;
}

std::string percentDecode(std::string_view s, bool plusIsSpace) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // Needs two characters after "%", so a trailing "%2" or a "%" followed by non-hex characters
    // is copied as is.
    if (c == '%' && i + 2 < s.size()) {
      const int hi = hexValue(s[i + 1]);
      const int lo = hexValue(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(plusIsSpace && c == '+' ? ' ' : c);
  }
  return out;
}

SiteRequest parseSiteRequest(const std::string& method, const std::string& target, const std::string& body) {
  SiteRequest r;
  r.method = method;
  const size_t q = target.find('?');
  // The path is decoded without turning "+" into a blank.
  r.path = percentDecode(std::string_view(target).substr(0, q), false);
  if (q != std::string::npos) {
    std::string_view query = std::string_view(target).substr(q + 1);
    const size_t end = query.find_first_of("&=");
    // The first item is the operation only if it has the prefix and ends at "&" or at the end.
    // "tarvex_login&in=..." gives op "tarvex_login", while "tarvex_x=1" stays an ordinary field.
    if (query.substr(0, 7) == "tarvex_" && (end == std::string_view::npos || query[end] == '&')) {
      r.op = std::string(query.substr(0, end));
      query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    }
    // A standard query decoder: "&" separates fields, "+" is a blank.
    splitItems(query, true, r.fields);
    if (auto it = r.fields.find("in"); it != r.fields.end()) {
      setIn(r, it->second);
      r.fields.erase(it);
    }
  }
  // Everything after "in=" is parsed as is, without percent-decoding.
  if (method == "POST" && body.rfind("in={", 0) == 0) {
    // A client that sends the JSON as it is, not form-encoded.
    setIn(r, body.substr(3));
  } else if (method == "POST" && !body.empty()) {
    std::map<std::string, std::string> form;
    splitItems(body, true, form);
    if (auto it = form.find("in"); it != form.end()) {
      setIn(r, it->second);
      form.erase(it);
    }
    // merge moves only keys not yet present, so a key in both the query and the form keeps the
    // query value.
    r.fields.merge(form);
  }
  return r;
}

}  // namespace demo
