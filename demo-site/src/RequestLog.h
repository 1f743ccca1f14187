#pragma once

#include <string>

#include "SiteRequest.h"

namespace demo {

// One log line per request. Passwords and payment keys never reach the log;
// pictures are shortened.
std::string logLine(const SiteRequest& req, int status, size_t replyBytes);
Json maskSecrets(const Json& v);

}  // namespace demo
