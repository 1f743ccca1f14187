/*
 * Serves the custom scheme's requests to the engine. Addresses on the page host get the in-memory
 * texts as HTML. Addresses on the bundle host get a file under the resource root, as found by
 * bundledFile. Anything else fails, and only GET is answered.
 */
#include "platform/WebViewBundleScheme.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>

#include "platform/Files.h"
#include "platform/WebViewDocuments.h"

namespace {

// The page side of Qt WebChannel comes with the Qt library, not with the bundle.
constexpr auto kWebChannelScript = "qwebchannel.js";

QString bundledFile(const QUrl& url) {
  if (url.host() != QLatin1String(WebViewBundleScheme::host)) return {};
  // Cleaning first folds inner dots, so "/leaflet/../a.js" becomes "a.js" before any check.
  const QString relative = QDir::cleanPath(url.path()).mid(1);
  if (relative.isEmpty() || relative.startsWith(QLatin1String(".."))) return {};
  if (relative == QLatin1String(kWebChannelScript)) return QStringLiteral(":/qtwebchannel/qwebchannel.js");
  // Canonical paths resolve links and are empty for missing files, so a link that points out of
  // the root fails the prefix check below.
  const QString root = QFileInfo(Files::resourcePath()).canonicalFilePath();
  const QString path = QFileInfo(root + QLatin1Char('/') + relative).canonicalFilePath();
  if (root.isEmpty() || !path.startsWith(root + QLatin1Char('/'))) return {};
  return path;
}

}  // namespace

void WebViewBundleScheme::requestStarted(QWebEngineUrlRequestJob* job) {
  if (job->requestMethod() != "GET") {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  if (WebViewDocuments::isDocumentUrl(job->requestUrl())) {
    const QByteArray text = WebViewDocuments::find(job->requestUrl());
    if (text.isNull()) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    // The buffer is owned by the job, so it goes with it.
    auto* body = new QBuffer(job);
    body->setData(text);
    body->open(QIODevice::ReadOnly);
    job->reply("text/html;charset=utf-8", body);
    return;
  }
  const QString path = bundledFile(job->requestUrl());
  auto* file = new QFile(path, job);
  if (path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  job->reply(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8(), file);
}
