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
  // A settings reply that is no settings document, to try the splash's handling of one: "error-page" (an HTML
  // error page with status 500) or "no-app-setting" (the settings without their "app_setting" object); empty for
  // none. It answers the first settingsReplyTimes settings requests (0: every one); the settings answer the rest.
  std::string settingsReply;
  int settingsReplyTimes = 0;

  std::string base() const { return baseUrl.empty() ? "http://" + host + ":" + std::to_string(port) : baseUrl; }
};

}  // namespace demo
