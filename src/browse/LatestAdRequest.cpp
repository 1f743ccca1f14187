#include "browse/LatestAdRequest.h"

LatestAdRequest::~LatestAdRequest() { drop(); }

void LatestAdRequest::send(const AdListRequest& request) {
  drop();
  gd = GetData::create();
  gd->setGdata_delegate(this);
  waiting_ = true;
  if (request.body.isEmpty())
    gd->get(request.url);
  else
    gd->getByPost(request.url, request.body);
}

void LatestAdRequest::drop() {
  if (gd) gd->setGdata_delegate(nullptr);
  waiting_ = false;
}

void LatestAdRequest::onCompleteData(const QByteArray& data, const QString& str_data) {
  (void)data;
  waiting_ = false;
  const Json ads = prd.toDic(str_data);
  if (!ads.is_array()) {
    if (onFailed) onFailed();
    return;
  }
  if (onAds) onAds(std::vector<Json>(ads.begin(), ads.end()));
}

void LatestAdRequest::onError(int code) {
  (void)code;
  waiting_ = false;
  if (onFailed) onFailed();
}
