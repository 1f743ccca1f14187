/*
 * Ties each GetData client to the handler of its one reply: starting a request drops the previous
 * client's delegate, so only the newest request's reply or error reaches a handler, and at most
 * once.
 */
#include "post/FormRequest.h"

FormRequest::~FormRequest() { drop(); }

void FormRequest::get(const QString& url, Handler handler) {
  start(std::move(handler));
  gd->get(url);
}

void FormRequest::post(const QString& url, const QString& parms, Handler handler) {
  start(std::move(handler));
  gd->getByPost(url, parms);
}

void FormRequest::drop() {
  // The client of a dropped request has nobody to deliver to.
  if (gd) gd->setGdata_delegate(nullptr);
  handler_ = nullptr;
}

void FormRequest::start(Handler handler) {
  drop();
  gd = GetData::create();
  gd->setGdata_delegate(this);
  handler_ = std::move(handler);
}

void FormRequest::onCompleteData(const QByteArray& data, const QString& str_data) {
  (void)data;
  deliver(str_data);
}

void FormRequest::onError(int code) {
  (void)code;
  deliver(QString());
}

void FormRequest::deliver(const QString& str_data) {
  // Cleared before the call, so a handler that starts another request through this object keeps
  // its new handler.
  Handler handler = std::move(handler_);
  handler_ = nullptr;
  if (handler) handler(str_data);
}
