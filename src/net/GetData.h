#pragma once

#include <QString>
#include <memory>

#include "net/GetDataDelegate.h"

// The HTTP client of the screens. One client may serve successive requests; URL names the request started
// last. Every reply is delivered on the main thread to the delegate the client holds at that moment.
//
// Make clients with GetData::create(): a started request keeps its client alive until its reply is
// delivered, and a delegate that was destroyed in the meantime is simply not called.
class GetData : public std::enable_shared_from_this<GetData> {
 public:
  static std::shared_ptr<GetData> create();

  void get(const QString& url);
  // A body "in=<JSON>" is sent as the form field in with its JSON form-encoded; any other body is sent as
  // it is.
  void getByPost(const QString& url, const QString& parms);

  GetDataDelegate* gdata_delegate() const;
  void setGdata_delegate(GetDataDelegate* delegate);

  QString URL;

  static constexpr int kTimeoutMs = 60000;
  // A longer reply is dropped as a failed transfer.
  static constexpr qint64 kMaxReplyBytes = 8LL << 20;

 private:
  GetData() = default;
  void deliverData(const QByteArray& data, const QString& text);
  void deliverError();

  GetDataDelegate* delegate_ = nullptr;
  std::weak_ptr<GetDataDelegate*> guard_;
};

namespace net {
// A text fit for a log line: the values of "pass" and "password" members masked (in any letter case), a
// long text cut.
QString forLog(const QString& text);
}  // namespace net
