/*
 * Sends one ad-list request at a time, GET without a body and POST with one, and passes a parsed
 * JSON array to onAds and anything else to onFailed.
 */
#include "browse/LatestAdRequest.h"

void LatestAdRequest::send(const AdListRequest& request) {
  // An older reply must not land after this one.
  drop();
  auto onData = [this](const QByteArray&, const QString& str_data) { received(str_data); };
  if (request.body.isEmpty())
    requests_.get(request.url, onData, [this](int) { failed(); });
  else
    requests_.post(request.url, request.body, onData);
}

void LatestAdRequest::received(const QString& str_data) {
  const Json ads = prd.toDic(str_data);
  if (!ads.is_array()) {
    failed();
    return;
  }
  if (onAds) onAds(std::vector<Json>(ads.begin(), ads.end()));
}

void LatestAdRequest::failed() {
  if (onFailed) onFailed();
}
