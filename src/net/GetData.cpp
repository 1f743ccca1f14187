#include "net/GetData.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include "net/NetLog.h"
#include "platform/NetworkAccess.h"

namespace net {

QString forLog(const QString& text) {
  // A quoted value is masked up to its closing quote, blanks and commas included; a bare one up to the
  // next separator.
  static const QRegularExpression secret(
      QString::fromLatin1(R"re(("?(?:pass|password)"?\s*[:=]\s*)(?:(")(?:[^"\\]|\\.)*|[^"&\s,}]*))re"),
      QRegularExpression::CaseInsensitiveOption);
  QString decoded = text.contains(QLatin1Char('%')) ? QUrl::fromPercentEncoding(text.toUtf8()) : text;
  decoded.replace(secret, QStringLiteral("\\1\\2***"));
  constexpr int kMax = 2000;
  if (decoded.size() > kMax) return decoded.left(kMax) + QStringLiteral("... [%1 characters]").arg(decoded.size());
  return decoded;
}

}  // namespace net

namespace {

bool isWebUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

// An escaped URL keeps its %XX sequences; an unescaped one is taken strictly, so a text that is no URL
// gives no request.
QUrl toUrl(const QString& text) { return QUrl(text, QUrl::StrictMode); }

QString decodeUtf8(const QByteArray& data) {
  if (data.isEmpty()) return QStringLiteral("");
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(data);
  if (decoder.hasError()) return {};
  return text;
}

// The bytes of a reply the server answered, or a null array for a transfer that failed.
QByteArray replyBytes(QNetworkReply* reply) {
  if (!NetworkAccess::answered(reply)) return {};
  QByteArray data = reply->readAll();
  if (data.isNull()) data = QByteArray("", 0);
  return data;
}

// A GET without a body; a POST of form fields with one.
QNetworkReply* send(const QUrl& target, const QByteArray* body) {
  QNetworkRequest request = NetworkAccess::request(target, GetData::kTimeoutMs);
  if (body) request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
  QNetworkAccessManager& nam = NetworkAccess::shared();
  QNetworkReply* reply = body ? nam.post(request, *body) : nam.get(request);
  NetworkAccess::limitSize(reply, GetData::kMaxReplyBytes);
  return reply;
}

QByteArray formBody(const QString& parms) {
  static const QString kIn = QStringLiteral("in=");
  if (parms.startsWith(kIn)) return "in=" + QUrl::toPercentEncoding(parms.mid(kIn.size()));
  return parms.toUtf8();
}

}  // namespace

std::shared_ptr<GetData> GetData::create() { return std::shared_ptr<GetData>(new GetData()); }

GetDataDelegate* GetData::gdata_delegate() const { return guard_.expired() ? nullptr : delegate_; }

void GetData::setGdata_delegate(GetDataDelegate* delegate) {
  delegate_ = delegate;
  guard_ = delegate ? delegate->delegateGuard() : std::weak_ptr<GetDataDelegate*>();
}

void GetData::deliverData(const QByteArray& data, const QString& text) {
  if (GetDataDelegate* d = gdata_delegate()) d->onCompleteData(data, text);
}

void GetData::deliverError() {
  if (GetDataDelegate* d = gdata_delegate()) d->onError(-1);
}

void GetData::get(const QString& url) {
  URL = url;
  qCInfo(lcNet).noquote() << "URL=" + net::forLog(url);
  const QUrl target = toUrl(url);
  auto self = shared_from_this();
  if (!isWebUrl(target)) {
    QMetaObject::invokeMethod(
        &NetworkAccess::shared(),
        [self] {
          qCInfo(lcNet) << "Response is Nil";
          self->deliverError();
        },
        Qt::QueuedConnection);
    return;
  }
  QNetworkReply* reply = send(target, nullptr);
  QObject::connect(reply, &QNetworkReply::finished, reply, [self, reply] {
    reply->deleteLater();
    // Any HTTP status with its body counts as a reply; a transfer that failed on the way is an error.
    const QByteArray data = replyBytes(reply);
    if (data.isNull()) {
      qCInfo(lcNet).noquote() << "Response is Nil:" << reply->errorString();
      self->deliverError();
      return;
    }
    const QString text = decodeUtf8(data);
    qCInfo(lcNet).noquote() << "Response of" << data.size() << "bytes";
    qCDebug(lcNet).noquote() << "Response=" + net::forLog(text);
    self->deliverData(data, text);
  });
}

void GetData::getByPost(const QString& url, const QString& parms) {
  URL = url;
  const QUrl target = toUrl(url);
  auto self = shared_from_this();
  if (!isWebUrl(target)) {
    QMetaObject::invokeMethod(
        &NetworkAccess::shared(), [self] { self->deliverData(QByteArray(), QString()); }, Qt::QueuedConnection);
    return;
  }
  // Every body is form fields ("in=<JSON>" or the usage report's fields), so the type is named outright.
  const QByteArray body = formBody(parms);
  QNetworkReply* reply = send(target, &body);
  QObject::connect(reply, &QNetworkReply::finished, reply, [self, reply] {
    reply->deleteLater();
    const QByteArray data = replyBytes(reply);
    if (data.isNull()) {
      qCInfo(lcNet).noquote() << "No reply:" << reply->errorString();
      self->deliverData(QByteArray(), QString());
      return;
    }
    const QString text = decodeUtf8(data);
    qCDebug(lcNet).noquote() << "Response=" + net::forLog(text);
    self->deliverData(data, text);
  });
}
