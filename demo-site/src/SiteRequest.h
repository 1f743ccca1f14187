#pragma once

#include <map>
#include <string>
#include <string_view>

#include "JsonRead.h"

namespace demo {

// One request as the site reads it: the operation is the first query item
// ("/?tarvex_setting"), the JSON rides in "in=" either at the end of the query
// or as the form field of a POST body.
struct SiteRequest {
  std::string method;
  std::string path;
  std::string op;                             // "tarvex_..." or "" for other requests
  std::map<std::string, std::string> fields;  // other query items and form fields, decoded
  bool hasIn = false;
  std::string inText;  // the decoded "in" value
  Json in;             // parsed "in"; null when missing or not JSON

  std::string field(const std::string& key) const;
};

// %XX sequences decoded; "+" becomes a blank when plusIsSpace (queries and form
// bodies). A stray "%"
// stays as it is.
std::string percentDecode(std::string_view s, bool plusIsSpace);

SiteRequest parseSiteRequest(const std::string& method, const std::string& target, const std::string& body);

}  // namespace demo
