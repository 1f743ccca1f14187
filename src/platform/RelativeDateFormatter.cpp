/*
 * Phrases how long ago a date was, relative to a given now, in Persian when language_ is "fa" and
 * in English otherwise. It uses the largest unit that fits at least once and truncates the count.
 * Invalid dates give an empty string.
 */
#include "platform/RelativeDateFormatter.h"

#include <array>

namespace {

struct Unit {
  qint64 seconds;
  const char* fa;
  const char* one;
  const char* many;
};

// Largest first; months and years by their average length, as a phrase needs no calendar.
const std::array<Unit, 7> kUnits{{
    {365 * 86400, "سال", "year", "years"},
    {30 * 86400, "ماه", "month", "months"},
    {7 * 86400, "هفته", "week", "weeks"},
    {86400, "روز", "day", "days"},
    {3600, "ساعت", "hour", "hours"},
    {60, "دقیقه", "minute", "minutes"},
    {1, "ثانیه", "second", "seconds"},
}};

QString persianDigits(qint64 n) {
  QString out = QString::number(n);
  // Each decimal digit becomes its Persian counterpart from U+06F0 on; a minus sign is left as it
  // is.
  for (QChar& c : out)
    if (c.isDigit()) c = QChar(0x06F0 + c.digitValue());
  return out;
}

}  // namespace

QString RelativeDateFormatter::localizedString(const QDateTime& date, const QDateTime& now) const {
  if (!date.isValid() || !now.isValid()) return {};
  const bool persian = language_ == QLatin1String("fa");
  const qint64 elapsed = date.secsTo(now);
  // A date at now or later reads as just now.
  if (elapsed <= 0) return persian ? QStringLiteral("همین الان") : QStringLiteral("just now");
  for (const Unit& unit : kUnits) {
    // Worked: 90000 seconds is under a week but over a day, so it reads "1 day ago"; 59 seconds
    // gives "59 seconds ago".
    const qint64 n = elapsed / unit.seconds;
    if (n < 1) continue;
    if (persian) return QStringLiteral("%1 %2 پیش").arg(persianDigits(n), QString::fromUtf8(unit.fa));
    return QStringLiteral("%1 %2 ago").arg(n).arg(QLatin1String(n == 1 ? unit.one : unit.many));
  }
  return {};
}
