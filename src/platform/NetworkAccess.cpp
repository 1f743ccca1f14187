#include "platform/NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "platform/PlatformLog.h"

namespace NetworkAccess {

QNetworkAccessManager& shared() {
  static QNetworkAccessManager* nam = create(nullptr);
  return *nam;
}

QNetworkAccessManager* create(QObject* parent) { return new QNetworkAccessManager(parent); }

QNetworkRequest request(const QUrl& url, int timeoutMs) {
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  return request;
}

namespace {
const char* const kTooLarge = "tarvexTooLarge";
}  // namespace

void limitSize(QNetworkReply* reply, qint64 maxBytes) {
  // The network thread reads ahead no further than twice the limit. Unbounded, it keeps reading a fast stream while
  // this thread is busy, and its reading loop, always finding more, never turns to the abort below: the dropped
  // transfer goes on in the background. The bound is well past the limit, as the buffer stops filling a little short
  // of it and a reply within the limit must never wait there. (Qt 6.4 keeps to it for GETs only.)
  reply->setReadBufferSize(2 * maxBytes);
  // Replies are read whole when they finish, so what waits in the buffer is what arrived.
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes] {
    if (reply->bytesAvailable() <= maxBytes || !reply->isRunning()) return;
    qCWarning(lcPlatform).noquote() << "Reply over" << maxBytes << "bytes dropped:" << reply->url().host();
    reply->setProperty(kTooLarge, true);
    reply->abort();
  });
}

bool answered(const QNetworkReply* reply) {
  if (reply->property(kTooLarge).toBool()) return false;
  if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
  const QNetworkReply::NetworkError error = reply->error();
  // Codes below 200 are failures of the connection or of a proxy; a broken protocol exchange (a body cut
  // short of its declared length among them) is no answer either. The content and server codes (2xx-4xx
  // of the enum) stand for an HTTP error status, which came with a body and is an answer.
  return error == QNetworkReply::NoError ||
         (error >= QNetworkReply::ContentAccessDenied && error != QNetworkReply::ProtocolFailure);
}

}  // namespace NetworkAccess
