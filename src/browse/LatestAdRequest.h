#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "browse/AdListRequest.h"
#include "net/GetData.h"
#include "net/ParseData.h"
#include "platform/Json.h"

// Asks the site for a list of ads so that only the latest request counts: every send() goes through a client of its
// own, and the client of a request that was superseded (by send() or drop()) no longer has anyone to deliver to. A
// reply that is no JSON list, and a request that brought nothing, are failures.
class LatestAdRequest : public GetDataDelegate {
 public:
  LatestAdRequest() = default;
  ~LatestAdRequest() override;

  std::function<void(std::vector<Json> ads)> onAds;
  std::function<void()> onFailed;

  void send(const AdListRequest& request);
  // Forgets the request under way: its reply is never delivered.
  void drop();
  bool waiting() const { return waiting_; }
  // The URL of the latest request.
  QString URL() const { return gd ? gd->URL : QString(); }

  void onCompleteData(const QByteArray& data, const QString& str_data) override;
  void onError(int code) override;

 private:
  std::shared_ptr<GetData> gd;
  ParseData prd;
  bool waiting_ = false;
};
