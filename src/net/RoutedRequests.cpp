#include "net/RoutedRequests.h"

#include <algorithm>

#include "net/GetData.h"

// One request's delegate. It leaves its owner before it calls the handler, so the handler may start new
// requests, drop the others or destroy the owner.
class RoutedRequests::Route : public GetDataDelegate {
 public:
  Route(RoutedRequests* owner, OnData onData, OnError onError)
      : owner_(owner), onData_(std::move(onData)), onError_(std::move(onError)) {}

  void onCompleteData(const QByteArray& data, const QString& str_data) override {
    OnData handler = std::move(onData_);
    owner_->finished(this);
    if (handler) handler(data, str_data);
  }
  void onError(int code) override {
    OnError handler = std::move(onError_);
    owner_->finished(this);
    if (handler) handler(code);
  }

 private:
  RoutedRequests* owner_;
  OnData onData_;
  OnError onError_;
};

RoutedRequests::RoutedRequests() = default;
RoutedRequests::~RoutedRequests() = default;

std::shared_ptr<GetData> RoutedRequests::start(const QString& url, OnData onData, OnError onError) {
  latestUrl_ = url;
  routes_.push_back(std::make_unique<Route>(this, std::move(onData), std::move(onError)));
  auto client = GetData::create();
  client->setGdata_delegate(routes_.back().get());
  return client;
}

std::shared_ptr<GetData> RoutedRequests::get(const QString& url, OnData onData, OnError onError) {
  auto client = start(url, std::move(onData), std::move(onError));
  client->get(url);
  return client;
}

std::shared_ptr<GetData> RoutedRequests::post(const QString& url, const QString& parms, OnData onData) {
  auto client = start(url, std::move(onData), {});
  client->getByPost(url, parms);
  return client;
}

void RoutedRequests::drop() {
  // A client whose route is gone has nobody to deliver to.
  routes_.clear();
}

void RoutedRequests::finished(Route* route) {
  // Destroys the route: its caller touches none of its members after this.
  std::erase_if(routes_, [route](const std::unique_ptr<Route>& r) { return r.get() == route; });
}
