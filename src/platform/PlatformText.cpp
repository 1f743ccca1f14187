/*
 * Returns each of the platform's fixed texts in Persian when the application lays out right to
 * left, and in English otherwise. The direction is read afresh on each call, so a change of
 * direction applies to the next text asked for.
 */
#include "platform/PlatformText.h"

#include <QGuiApplication>

namespace {
// Any right-to-left layout counts as Persian.
bool persian() { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }
}  // namespace

namespace PlatformText {

QString done() { return persian() ? QStringLiteral("تمام") : QStringLiteral("Done"); }

QString cancel() { return persian() ? QStringLiteral("انصراف") : QStringLiteral("Cancel"); }

QString copyLink() { return persian() ? QStringLiteral("کپی متن و پیوند") : QStringLiteral("Copy text and link"); }

QString sendByMail() { return persian() ? QStringLiteral("ارسال با ایمیل") : QStringLiteral("Send by e-mail"); }

QString copied() { return persian() ? QStringLiteral("کپی شد") : QStringLiteral("Copied"); }

QString pictures() { return persian() ? QStringLiteral("تصاویر") : QStringLiteral("Pictures"); }

// The scheme is compared exactly, so case matters. "tel", "sms" and "mailto" get their own
// messages; any other scheme, including "TEL" or an empty one, gets the general message about
// opening a link.
QString noProgramFor(const QString& scheme) {
  if (scheme == QLatin1String("tel"))
    return persian()
               ? QStringLiteral("برنامه‌ای برای تماس تلفنی روی این دستگاه نیست")
               : QStringLiteral("No program on this machine can place a phone call");
  if (scheme == QLatin1String("sms"))
    return persian() ? QStringLiteral(
                           "برنامه‌ای برای ارسال پیامک روی این دستگاه نیست")
                     : QStringLiteral("No program on this machine can send a text message");
  if (scheme == QLatin1String("mailto"))
    return persian() ? QStringLiteral(
                           "برنامه‌ای برای ارسال ایمیل روی این دستگاه نیست")
                     : QStringLiteral("No program on this machine can send an e-mail");
  return persian()
             ? QStringLiteral(
                   "برنامه‌ای برای باز کردن این پیوند روی این دستگاه نیست")
             : QStringLiteral("No program on this machine can open this link");
}

}  // namespace PlatformText
