#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The first log line that shows the secret in any form a log could carry it: as it is, percent-encoded as a URL
// component (any hex case, any set of characters left bare) or form-encoded (blanks as "+"); empty when none does.
inline QString lineShowing(const QStringList& lines, const QString& secret) {
  for (const QString& line : lines) {
    QByteArray formDecoded = line.toUtf8();
    formDecoded.replace('+', ' ');
    if (line.contains(secret) || QUrl::fromPercentEncoding(line.toUtf8()).contains(secret) ||
        QUrl::fromPercentEncoding(formDecoded).contains(secret))
      return line;
  }
  return {};
}
