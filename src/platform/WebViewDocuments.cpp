#include "platform/WebViewDocuments.h"

#include <QHash>
#include <QRandomGenerator>

#include "platform/WebViewBundleScheme.h"

namespace {

// Engine requests for them come on the main thread, as do the views' loads.
QHash<QString, QByteArray>& kept() {
  static QHash<QString, QByteArray> texts;
  return texts;
}

// The token alone names a text: another page cannot guess it.
QString token(const QUrl& url) { return WebViewDocuments::isDocumentUrl(url) ? url.path().mid(1) : QString(); }

}  // namespace

namespace WebViewDocuments {

QUrl put(const QByteArray& html) {
  QByteArray bytes(16, Qt::Uninitialized);
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  const QString name = QString::fromLatin1(bytes.toHex());
  kept().insert(name, html);
  return QUrl(QStringLiteral("%1://%2/%3")
                  .arg(QLatin1String(WebViewBundleScheme::scheme), QLatin1String(WebViewBundleScheme::pageHost), name));
}

void drop(const QUrl& url) { kept().remove(token(url)); }

QByteArray find(const QUrl& url) { return kept().value(token(url)); }

bool isDocumentUrl(const QUrl& url) {
  return url.scheme() == QLatin1String(WebViewBundleScheme::scheme) &&
         url.host() == QLatin1String(WebViewBundleScheme::pageHost);
}

}  // namespace WebViewDocuments
