/*
 * Decides whether one ad passes a list filter. matchesMeta checks a custom field held under
 * "post_meta", and textContains searches the title and description. Both read the ad through the
 * text and number helpers, so a field stored as a number compares the same as its decimal text.
 */
#include "AdFilters.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace demo {
namespace {

const std::string kAll = "همه";

// Collects a custom field's values as text: each member when the field is a list, or the single
// value otherwise. It gives none when the ad has no "post_meta" object or lacks the key.
std::vector<std::string> metaValues(const Json& ad, const std::string& key) {
  std::vector<std::string> out;
  auto meta = ad.find("post_meta");
  if (meta == ad.end() || !meta->is_object()) return out;
  auto it = meta->find(key);
  if (it == meta->end()) return out;
  if (it->is_array()) {
    for (const auto& v : *it) out.push_back(text(v));
  } else {
    out.push_back(text(*it));
  }
  return out;
}

// Lowercases byte by byte under the C locale, so only ASCII letters change; multi-byte UTF-8 text
// passes through unchanged.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool valueMatches(const std::vector<std::string>& values, const std::string& wanted) {
  return std::find(values.begin(), values.end(), wanted) != values.end();
}

// Accepts blanks, an optional sign, then a digit. "12abc" counts as a number (number() then reads
// 12), while "-" and "" do not.
bool isNumber(const std::string& s) {
  size_t i = s.find_first_not_of(" \t");
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}

bool holds(const Json& ad, const char* key, const std::string& search) {
  return lower(text(ad, key)).find(lower(search)) != std::string::npos;
}

}  // namespace

bool matchesMeta(const Json& ad, const std::string& key, const Json& wanted) {
  const auto values = metaValues(ad, key);
  if (wanted.is_object()) {
    // Only the first value is checked against the range. Example: wanted {"min":100} and value
    // "250" gives 250 >= 100, so true; a missing bound leaves that side open.
    if (values.empty() || !isNumber(values.front())) return false;
    const long long n = number(Json(values.front()));
    const bool hasMin = wanted.contains("min"), hasMax = wanted.contains("max");
    return (!hasMin || n >= number(wanted["min"])) && (!hasMax || n <= number(wanted["max"]));
  }
  if (wanted.is_array()) {
    // An empty list filters nothing out.
    if (wanted.empty()) return true;
    return std::any_of(wanted.begin(), wanted.end(), [&](const Json& w) { return valueMatches(values, text(w)); });
  }
  const std::string w = text(wanted);
  if (w.empty() || w == kAll) return true;
  return valueMatches(values, w);
}

bool textContains(const Json& ad, const std::string& search) {
  if (search.empty()) return true;
  return holds(ad, "post_title", search) || holds(ad, "post_content", search);
}

}  // namespace demo
