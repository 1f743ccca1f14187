#include "account/ScreenRequests.h"

#include <algorithm>

#include "net/GetData.h"

// One request's delegate. It leaves its owner before it calls the handler, so the handler may start new
// requests or close the screen.
class ScreenRequests::Route : public GetDataDelegate {
 public:
  Route(ScreenRequests* owner, OnData onData, OnError onError)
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
  ScreenRequests* owner_;
  OnData onData_;
  OnError onError_;
};

ScreenRequests::ScreenRequests() = default;
ScreenRequests::~ScreenRequests() = default;

std::shared_ptr<GetData> ScreenRequests::start(OnData onData, OnError onError) {
  routes_.push_back(std::make_unique<Route>(this, std::move(onData), std::move(onError)));
  auto client = GetData::create();
  client->setGdata_delegate(routes_.back().get());
  return client;
}

std::shared_ptr<GetData> ScreenRequests::get(const QString& url, OnData onData, OnError onError) {
  auto client = start(std::move(onData), std::move(onError));
  client->get(url);
  return client;
}

std::shared_ptr<GetData> ScreenRequests::post(const QString& url, const QString& parms, OnData onData) {
  auto client = start(std::move(onData), {});
  client->getByPost(url, parms);
  return client;
}

void ScreenRequests::finished(Route* route) {
  // Destroys the route: its caller touches none of its members after this.
  std::erase_if(routes_, [route](const std::unique_ptr<Route>& r) { return r.get() == route; });
}
