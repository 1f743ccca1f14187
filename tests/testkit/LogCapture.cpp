/*
 * Swaps in a message handler for as long as a LogCapture lives. Each message is stored as
 * "category: text" in one shared list guarded by a mutex, so messages from any thread are kept.
 * The destructor puts back the handler that was installed before.
 */
#include "LogCapture.h"

#include <mutex>

namespace {
std::mutex mutex;
QStringList captured;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
  std::lock_guard lock(mutex);
  // With no category, the line starts with ": ".
  captured.append(QString::fromLatin1(context.category ? context.category : "") + QStringLiteral(": ") + message);
}
}  // namespace

LogCapture::LogCapture() {
  {
    std::lock_guard lock(mutex);
    // Cleared before installing, so lines from before this capture never show.
    captured.clear();
  }
  previous_ = qInstallMessageHandler(collect);
}

LogCapture::~LogCapture() { qInstallMessageHandler(previous_); }

QStringList LogCapture::lines() const {
  std::lock_guard lock(mutex);
  return captured;
}

QStringList LogCapture::lines(const char* category) const {
  const QString prefix = QString::fromLatin1(category) + QStringLiteral(": ");
  QStringList out;
  // lines() returns a copy taken under the lock, so this filtering runs without holding it.
  for (const QString& line : lines())
    if (line.startsWith(prefix)) out.append(line.mid(prefix.size()));
  return out;
}

bool LogCapture::contains(const QString& text) const {
  for (const QString& line : lines())
    if (line.contains(text, Qt::CaseInsensitive)) return true;
  return false;
}
