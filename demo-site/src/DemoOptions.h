#pragma once

#include <string>

#ifndef TARVEX_DEMO_FIXTURES
#define TARVEX_DEMO_FIXTURES "fixtures"
#endif

namespace demo {

struct DemoOptions {
  std::string host = "127.0.0.1";
  int port = 8086;
  std::string fixtures = TARVEX_DEMO_FIXTURES;
  // Where the app reaches this site; picture and icon URLs are built on it.
  // Empty: http://host:port.
  std::string baseUrl;
  unsigned seed = 1403;
  int adCount = 130;
  // Empty: settings.json as it is. Otherwise settings-<variant>.json of the
  // fixtures is merged over it (a JSON merge patch).
  std::string settingsVariant;
  // Every n-th picture upload is refused (0: none), to try the app's resend.
  int refuseEveryUpload = 0;
  // Not empty: the trial ads (TrialAds.h) come first, the pictures of one of them on this host.
  std::string trialPictureHost;

  std::string base() const { return baseUrl.empty() ? "http://" + host + ":" + std::to_string(port) : baseUrl; }
};

}  // namespace demo
