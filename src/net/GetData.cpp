#include "net/GetData.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace net {

QNetworkAccessManager& manager() {
  static QNetworkAccessManager* nam = new QNetworkAccessManager();
  return *nam;
}

QString forLog(const QString& text) {
  // A quoted value is masked up to its closing quote, blanks and commas included; a bare one up to the
  // next separator.
  static const QRegularExpression secret(
      QString::fromLatin1(R"re(("?(?:pass|password)"?\s*[:=]\s*)(?:(")(?:[^"\\]|\\.)*|[^"&\s,}]*))re"));
  QString decoded = text.contains(QLatin1Char('%')) ? QUrl::fromPercentEncoding(text.toUtf8()) : text;
  decoded.replace(secret, QStringLiteral("\\1\\2***"));
  constexpr int kMax = 2000;
  if (decoded.size() > kMax)
    return decoded.left(kMax) + QStringLiteral("... [%1 characters]").arg(decoded.size());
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
  qInfo().noquote() << "URL=" + net::forLog(url);
  const QUrl target = toUrl(url);
  auto self = shared_from_this();
  if (!isWebUrl(target)) {
    QMetaObject::invokeMethod(
        &net::manager(),
        [self] {
          qInfo() << "Response is Nil";
          self->deliverError();
        },
        Qt::QueuedConnection);
    return;
  }
  QNetworkRequest request(target);
  request.setTransferTimeout(kTimeoutMs);
  QNetworkReply* reply = net::manager().get(request);
  QObject::connect(reply, &QNetworkReply::finished, reply, [self, reply] {
    reply->deleteLater();
    // Any HTTP status with its body counts as a reply; only a request that got no answer is an error.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answered) {
      qInfo() << "Response is Nil";
      self->deliverError();
      return;
    }
    QByteArray data = reply->readAll();
    if (data.isNull()) data = QByteArray("", 0);
    const QString text = decodeUtf8(data);
    qInfo().noquote() << "Response=" + net::forLog(text);
    self->deliverData(data, text);
  });
}

void GetData::getByPost(const QString& url, const QString& parms) {
  URL = url;
  const QUrl target = toUrl(url);
  auto self = shared_from_this();
  if (!isWebUrl(target)) {
    QMetaObject::invokeMethod(&net::manager(), [self] { self->deliverData(QByteArray(), QString()); },
                              Qt::QueuedConnection);
    return;
  }
  QNetworkRequest request(target);
  request.setTransferTimeout(kTimeoutMs);
  if (parms.startsWith(QLatin1String("in=")))
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
  QNetworkReply* reply = net::manager().post(request, formBody(parms));
  QObject::connect(reply, &QNetworkReply::finished, reply, [self, reply] {
    reply->deleteLater();
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answered) {
      self->deliverData(QByteArray(), QString());
      return;
    }
    QByteArray data = reply->readAll();
    if (data.isNull()) data = QByteArray("", 0);
    self->deliverData(data, decodeUtf8(data));
  });
}
