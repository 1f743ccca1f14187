#pragma once

#include <functional>
#include <vector>

#include "browse/AdListRequest.h"
#include "net/ParseData.h"
#include "net/RoutedRequests.h"
#include "platform/Json.h"

// Asks the site for a list of ads so that only the latest request counts: send() drops the request under way, whose
// reply is then never delivered. A reply that is no JSON list, and a request that brought nothing, are failures.
class LatestAdRequest {
 public:
  std::function<void(std::vector<Json> ads)> onAds;
  std::function<void()> onFailed;

  void send(const AdListRequest& request);
  // Forgets the request under way: its reply is never delivered.
  void drop() { requests_.drop(); }
  bool waiting() const { return requests_.running() > 0; }

 private:
  void received(const QString& str_data);
  void failed();

  RoutedRequests requests_;
  ParseData prd;
};
