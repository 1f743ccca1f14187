#pragma once

#include <QString>
#include <QUrl>

#include "platform/Json.h"

// A query value of an opened link as the site reads it: "+" is a blank, then %XX sequences are decoded.
inline QString siteQueryValue(const QUrl& url, const QString& key) {
  const QString query = url.query(QUrl::FullyEncoded);
  for (const QString& item : query.split(QLatin1Char('&'))) {
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    if (eq < 0 || item.left(eq) != key) continue;
    QByteArray value = item.mid(eq + 1).toUtf8();
    value.replace('+', ' ');
    return QUrl::fromPercentEncoding(value);
  }
  return {};
}
