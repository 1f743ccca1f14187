#include "platform/SystemLauncher.h"

#include "platform/PlatformText.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"

namespace {
// "+" stays: it leads international numbers.
QByteArray encodedNumber(const QString& number) { return QUrl::toPercentEncoding(number, "+"); }

SystemLauncher::Notice& notice() {
  static SystemLauncher::Notice shown;
  return shown;
}
}  // namespace

namespace SystemLauncher {

QUrl callUrl(const QString& number) { return QUrl::fromEncoded("tel:" + encodedNumber(number), QUrl::StrictMode); }

QUrl messageUrl(const QString& number, const QString& body) {
  return QUrl::fromEncoded("sms:" + encodedNumber(number) + "?body=" + QUrl::toPercentEncoding(body), QUrl::StrictMode);
}

QUrl mailUrl(const QString& subject, const QString& body) {
  return QUrl::fromEncoded(
      "mailto:?subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body),
      QUrl::StrictMode);
}

bool call(const QString& number) { return open(callUrl(number)); }

bool sendMessage(const QString& number, const QString& body) { return open(messageUrl(number, body)); }

bool open(const QUrl& url) {
  if (UrlOpener::shared().openURL(url)) return true;
  const QString text = PlatformText::noProgramFor(url.scheme());
  if (notice())
    notice()(text);
  else
    (new Toast(text))->show();
  return false;
}

void setNotice(Notice shown) { notice() = std::move(shown); }

}  // namespace SystemLauncher
