// The demo site: a local stand-in of the classifieds site for running the app
// and end-to-end tests.
#include <httplib.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoSite.h"

namespace {

// Prints the options with their defaults; the fixture default comes from the TARVEX_DEMO_FIXTURES
// macro.
void usage() {
  std::printf(
      "tarvex-demo-site [--port N] [--host H] [--fixtures DIR] "
      "[--base-url URL] [--seed N] [--ads N] [--settings-variant NAME] "
      "[--refuse-every-upload N] [--trial-ads PICTURE_HOST] "
      "[--settings-reply KIND] [--settings-reply-times N]\n"
      "  --port      port to listen on (8086)\n"
      "  --host      address to listen on (127.0.0.1)\n"
      "  --fixtures  folder with settings.json, words.json, "
      "languages.json, categories.json, users.json\n"
      "              (" TARVEX_DEMO_FIXTURES
      ")\n"
      "  --base-url  the site URL as the app reaches it, for picture "
      "links (http://HOST:PORT)\n"
      "  --seed      seed of the generated ads (1403)\n"
      "  --ads       number of generated ads (130)\n"
      "  --settings-variant  settings-NAME.json of the fixtures merged over "
      "settings.json\n"
      "              (category-prices: charging per category)\n"
      "  --refuse-every-upload  refuse every N-th picture upload (0: none)\n"
      "  --trial-ads  list three trial ads first: a thousand pictures, a hostile description, pictures\n"
      "              on PICTURE_HOST (a host that never answers, for instance)\n"
      "  --settings-reply  answer the settings request with no settings document:\n"
      "              error-page (an HTML page, status 500) or no-app-setting\n"
      "              (the settings without \"app_setting\")\n"
      "  --settings-reply-times  only the first N settings requests (0: all)\n");
}

// Accepts only a whole decimal from 0 to 1000000: "", "12x", "-1" and "2000000" all fail.
bool toInt(const char* s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (!*s || *end || v < 0 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

// A variant names a fixture file: letters, digits and dashes only.
bool isName(const char* s) {
  // Refuses the empty name. "category-prices" passes, while "a b" or "../x" fail.
  if (!*s) return false;
  for (; *s; ++s)
    if (!std::isalnum(static_cast<unsigned char>(*s)) && *s != '-') return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  demo::DemoOptions options;
  // Every option but help takes one value, skipped by the ++i at the loop's end. An unknown
  // option, or a missing or invalid value, prints usage and exits with 2.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    int n = 0;
    // Help exits with 0 before any later argument is read.
    if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else if (arg == "--port" && value && toInt(value, n) && n > 0 && n < 65536) {
      options.port = n;
    } else if (arg == "--host" && value) {
      options.host = value;
    } else if (arg == "--fixtures" && value) {
      options.fixtures = value;
    } else if (arg == "--base-url" && value) {
      options.baseUrl = value;
    } else if (arg == "--seed" && value && toInt(value, n)) {
      options.seed = static_cast<unsigned>(n);
    } else if (arg == "--ads" && value && toInt(value, n)) {
      options.adCount = n;
    } else if (arg == "--settings-variant" && value && isName(value)) {
      options.settingsVariant = value;
    } else if (arg == "--refuse-every-upload" && value && toInt(value, n) && n >= 0) {
      options.refuseEveryUpload = n;
    } else if (arg == "--trial-ads" && value && *value) {
      options.trialPictureHost = value;
    } else if (arg == "--settings-reply" && value &&
               (std::strcmp(value, "error-page") == 0 || std::strcmp(value, "no-app-setting") == 0)) {
      options.settingsReply = value;
    } else if (arg == "--settings-reply-times" && value && toInt(value, n)) {
      // 0 means every settings request.
      options.settingsReplyTimes = n;
    } else {
      std::fprintf(stderr, "bad argument: %s\n", arg.c_str());
      usage();
      return 2;
    }
    ++i;
  }

  // Fixtures load before the server is built, so a broken fixture exits with 1 before any port is
  // opened.
  demo::DemoSite site(options);
  std::string error;
  if (!site.load(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  httplib::Server server;
  site.mount(server);
  std::printf("tarvex demo site on %s (listening on %s:%d, fixtures %s)\n", options.base().c_str(),
              options.host.c_str(), options.port, options.fixtures.c_str());
  // Flushed at once so a reader on a pipe sees the line before listen blocks.
  std::fflush(stdout);
  // listen blocks while serving; if the address cannot be bound it returns false, giving exit 1.
  if (!server.listen(options.host.c_str(), options.port)) {
    std::fprintf(stderr, "cannot listen on %s:%d\n", options.host.c_str(), options.port);
    return 1;
  }
  return 0;
}
