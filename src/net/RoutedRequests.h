#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class GetData;

// Requests of one owner, each on a client of its own, each reply handed to the handler it was started with. An
// owner whose requests may overlap so tells every reply by the request it answers, never by which request was
// started last. Replies still on their way when the owner drops them, or destroys this object, are not delivered.
class RoutedRequests {
 public:
  using OnData = std::function<void(const QByteArray& data, const QString& str_data)>;
  using OnError = std::function<void(int code)>;

  RoutedRequests();
  ~RoutedRequests();
  RoutedRequests(const RoutedRequests&) = delete;
  RoutedRequests& operator=(const RoutedRequests&) = delete;

  // Each answers the request's client, whose URL names the request. A failed POST arrives at onData with null
  // data and text.
  std::shared_ptr<GetData> get(const QString& url, OnData onData, OnError onError = {});
  std::shared_ptr<GetData> post(const QString& url, const QString& parms, OnData onData);

  // Forgets the requests under way: their replies are never delivered.
  void drop();
  // Requests started and not answered yet.
  int running() const { return int(routes_.size()); }
  // The URL of the latest request.
  QString URL() const { return latestUrl_; }

 private:
  class Route;
  std::shared_ptr<GetData> start(const QString& url, OnData onData, OnError onError);
  void finished(Route* route);

  std::vector<std::unique_ptr<Route>> routes_;
  QString latestUrl_;
};
