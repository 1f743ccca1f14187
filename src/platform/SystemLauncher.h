#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Phone calls, text messages and e-mails through the URL opener. Every part (number, subject, body) is
// percent-encoded as a component of its own, so spaces, "&", "?" and "#" in it cannot change the URL. When
// nothing on the machine handles the URL the user is told so in a toast, never left without an answer.
namespace SystemLauncher {

QUrl callUrl(const QString& number);
QUrl messageUrl(const QString& number, const QString& body);
QUrl mailUrl(const QString& subject, const QString& body);

// Each answers whether the URL was handed on.
bool call(const QString& number);
bool sendMessage(const QString& number, const QString& body);
// Opens the URL, or shows the toast that no program handles its kind.
bool open(const QUrl& url);

// What a link tapped in a page hands to the system, rebuilt from its parts so that it carries nothing more: a web
// address as it is; a call with its number alone (digits and a leading "+", so no pauses, tones or service codes); a
// text message with its first number and its body; an e-mail with its addresses (those of its "to" field among them)
// and only its subject, body and copy ("cc") fields, so no attachment or hidden recipient. Empty for a link of any
// other kind, or one with no number or nothing to mail.
QUrl linkToHandOn(const QUrl& link);
// Opens linkToHandOn() of the link; answers whether it was handed on.
bool openLink(const QUrl& link);

// How that toast is shown: the application sets its own toast at launch; until then (and after nullptr) a plain
// platform toast serves.
using Notice = std::function<void(const QString& text)>;
void setNotice(Notice notice);

}  // namespace SystemLauncher
