#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class GetData;

// The requests of one screen, each on a client of its own, each reply handed to the handler it was started
// with. A screen whose requests may overlap so tells every reply by the request it answers, never by which
// request was started last. The screen owns this object: replies still on their way when it closes are
// dropped.
class ScreenRequests {
 public:
  using OnData = std::function<void(const QByteArray& data, const QString& str_data)>;
  using OnError = std::function<void(int code)>;

  ScreenRequests();
  ~ScreenRequests();
  ScreenRequests(const ScreenRequests&) = delete;
  ScreenRequests& operator=(const ScreenRequests&) = delete;

  // Each answers the request's client, whose URL names the request.
  std::shared_ptr<GetData> get(const QString& url, OnData onData, OnError onError = {});
  std::shared_ptr<GetData> post(const QString& url, const QString& parms, OnData onData);

  // Requests started and not answered yet.
  int running() const { return int(routes_.size()); }

 private:
  class Route;
  std::shared_ptr<GetData> start(OnData onData, OnError onError);
  void finished(Route* route);

  std::vector<std::unique_ptr<Route>> routes_;
};
