#pragma once

#include <QtGlobal>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QObject;
class QUrl;

// Where network access is made: the HTTP client and the image loader both take their managers, requests
// and reply checks from here, so the rules of a transfer (time-out, size limit, what counts as an answer)
// are the same everywhere.
namespace NetworkAccess {

// The process-wide manager of the HTTP client.
QNetworkAccessManager& shared();
// A manager of its own (the image loader keeps its disk cache on it).
QNetworkAccessManager* create(QObject* parent);

// A request with the transfer time-out set.
QNetworkRequest request(const QUrl& url, int timeoutMs);

// Aborts the reply once more than maxBytes arrived, so a site that streams without end cannot fill the
// memory; such a reply then finishes as a failed transfer. GET replies are read ahead no further than twice
// the limit, so the connection of one dropped is closed.
void limitSize(QNetworkReply* reply, qint64 maxBytes);

// True when the reply finished with an answer of the server, any HTTP status included; false for a
// transfer that failed: no connection, reset, cut short, timed out, aborted or over its size limit.
bool answered(const QNetworkReply* reply);

}  // namespace NetworkAccess
