/*
 * Builds tel, sms and mailto URLs from separately percent-encoded parts and hands them to the
 * shared URL opener, telling the user when it refuses. linkToHandOn rebuilds a tapped link by its
 * scheme: web links pass unchanged, call and message links keep only the number dialledNumber
 * extracts, and mail links keep filtered addresses plus their subject, body and cc fields. The
 * notice function lives in one static slot that setNotice replaces and open reads.
 */
#include "platform/SystemLauncher.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "platform/PlatformText.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"

namespace {
// "+" stays: it leads international numbers.
QByteArray encodedNumber(const QString& number) { return QUrl::toPercentEncoding(number, "+"); }

// Empty until setNotice gives it a function.
SystemLauncher::Notice& notice() {
  static SystemLauncher::Notice shown;
  return shown;
}

// The number a call or message link dials: its digits (of any script) and a leading "+"; separators go, and so does
// everything after the first of several numbers or the parameters (";").
QString dialledNumber(const QUrl& link) {
  static const QRegularExpression end(QStringLiteral("[;,]"));
  QString number;
  bool digits = false;
  // section keeps the text before the first ";" or ",". Example: "+1 (555) 123-4567;ext=2" gives
  // "+15551234567", while "555*21" gives an empty string.
  for (const QChar c : link.path(QUrl::FullyDecoded).section(end, 0, 0)) {
    if (c.isDigit()) {
      // digitValue maps a digit of any script to its value, so every digit kept is one of the
      // ASCII "0" to "9".
      number += QChar(char16_t(u'0' + c.digitValue()));
      digits = true;
    } else if (c == u'+' && number.isEmpty()) {
      number += c;
    } else if (!c.isSpace() && !QStringLiteral("-.()").contains(c)) {
      // A pause, a tone or a service code ("*", "#"): not a number to dial.
      return {};
    }
  }
  return digits ? number : QString();
}

// An e-mail address as mail programs take it apart safely: no quotes, commas, spaces or other separators.
bool isPlainAddress(const QString& address) {
  static const QRegularExpression plain(QStringLiteral("^[\\p{L}\\p{N}._+-]+@[\\p{L}\\p{N}-]+(\\.[\\p{L}\\p{N}-]+)*$"));
  return plain.match(address).hasMatch();
}

QStringList plainAddresses(const QString& list) {
  QStringList addresses;
  // Each comma-separated part is checked alone; a part that fails is dropped without dropping the
  // rest.
  for (const QString& part : list.split(QLatin1Char(','))) {
    const QString address = part.trimmed();
    if (isPlainAddress(address)) addresses.append(address);
  }
  return addresses;
}

QByteArray encodedAddresses(const QStringList& addresses) {
  QByteArray out;
  for (const QString& address : addresses) {
    if (!out.isEmpty()) out += ',';
    out += QUrl::toPercentEncoding(address, "@+");
  }
  return out;
}

QUrl mailLink(const QUrl& link) {
  QStringList to = plainAddresses(link.path(QUrl::FullyDecoded));
  QStringList cc;
  QString subject, body;
  bool hasSubject = false, hasBody = false;
  // Field names are compared trimmed and lowercased; "to" and "cc" gather from every occurrence,
  // only the first subject and body are kept, and any other field, such as bcc, is dropped.
  for (const auto& [name, value] : QUrlQuery(link).queryItems(QUrl::FullyDecoded)) {
    const QString field = name.trimmed().toLower();
    if (field == QLatin1String("to")) {
      to += plainAddresses(value);
    } else if (field == QLatin1String("cc")) {
      cc += plainAddresses(value);
    } else if (field == QLatin1String("subject") && !hasSubject) {
      subject = value;
      hasSubject = true;
    } else if (field == QLatin1String("body") && !hasBody) {
      body = value;
      hasBody = true;
    }
  }
  // Nothing left to mail gives an empty URL, which openLink treats as not handed on.
  if (to.isEmpty() && cc.isEmpty() && !hasSubject && !hasBody) return {};
  QList<QByteArray> fields;
  if (hasSubject) fields.append("subject=" + QUrl::toPercentEncoding(subject));
  if (!cc.isEmpty()) fields.append("cc=" + encodedAddresses(cc));
  if (hasBody) fields.append("body=" + QUrl::toPercentEncoding(body));
  QByteArray text = "mailto:" + encodedAddresses(to);
  if (!fields.isEmpty()) text += '?' + fields.join('&');
  return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QUrl messageLink(const QUrl& link) {
  const QString number = dialledNumber(link);
  if (number.isEmpty()) return {};
  for (const auto& [name, value] : QUrlQuery(link).queryItems(QUrl::FullyDecoded))
    if (name.trimmed().toLower() == QLatin1String("body")) return SystemLauncher::messageUrl(number, value);
  return QUrl::fromEncoded("sms:" + encodedNumber(number), QUrl::StrictMode);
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
  // The notice is shown only after the opener declines the URL.
  if (UrlOpener::shared().openURL(url)) return true;
  const QString text = PlatformText::noProgramFor(url.scheme());
  // A notice function set by the application takes the place of the platform toast.
  if (notice())
    notice()(text);
  else
    (new Toast(text))->show();
  return false;
}

void setNotice(Notice shown) { notice() = std::move(shown); }

QUrl linkToHandOn(const QUrl& link) {
  // Invalid links, and any scheme other than http, https, tel, sms or mailto, give an empty URL;
  // the scheme is lowercased first, so "TEL:" counts as a call.
  if (!link.isValid()) return {};
  const QString scheme = link.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return link;
  if (scheme == QLatin1String("tel")) {
    const QString number = dialledNumber(link);
    return number.isEmpty() ? QUrl() : callUrl(number);
  }
  if (scheme == QLatin1String("sms")) return messageLink(link);
  if (scheme == QLatin1String("mailto")) return mailLink(link);
  return {};
}

bool openLink(const QUrl& link) {
  const QUrl handed = linkToHandOn(link);
  // An empty result stops here, so a link refused by linkToHandOn never shows the toast.
  return !handed.isEmpty() && open(handed);
}

}  // namespace SystemLauncher
