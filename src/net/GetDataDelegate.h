#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// Receives the replies of a GetData client. A POST that failed arrives as onCompleteData with a null
// QByteArray and a null QString; a GET that failed arrives as onError(-1). Failed means no answer of the
// server: no connection, a transfer reset, cut short or timed out, or a reply over the size limit. An HTTP
// error status with its body is an ordinary reply.
class GetDataDelegate {
 public:
  GetDataDelegate() = default;
  GetDataDelegate(const GetDataDelegate&) = delete;
  GetDataDelegate& operator=(const GetDataDelegate&) = delete;
  virtual ~GetDataDelegate() = default;

  virtual void onCompleteData(const QByteArray& data, const QString& str_data) {
    (void)data;
    (void)str_data;
  }
  virtual void onError(int code) { (void)code; }

  // Lets a client notice that its delegate is gone before it calls it.
  std::weak_ptr<GetDataDelegate*> delegateGuard() const { return guard_; }

 private:
  std::shared_ptr<GetDataDelegate*> guard_ = std::make_shared<GetDataDelegate*>(this);
};
