#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "net/GetData.h"

// One request of a form and the handler of its reply, so replies are told apart by the request they answer and
// never by which request was started last. A new request replaces the one under way, whose reply is then dropped;
// so does destroying the object.
class FormRequest : public GetDataDelegate {
 public:
  // The reply text; a null QString when the request brought no reply.
  using Handler = std::function<void(const QString& str_data)>;

  FormRequest() = default;
  ~FormRequest() override;

  void get(const QString& url, Handler handler);
  void post(const QString& url, const QString& parms, Handler handler);
  // Forgets the request under way.
  void drop();
  bool waiting() const { return bool(handler_); }
  // The URL of the latest request.
  QString URL() const { return gd ? gd->URL : QString(); }

  void onCompleteData(const QByteArray& data, const QString& str_data) override;
  void onError(int code) override;

 private:
  void start(Handler handler);
  void deliver(const QString& str_data);

  std::shared_ptr<GetData> gd;
  Handler handler_;
};
