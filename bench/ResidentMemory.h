#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Resident memory in MB of a process by id ("self": this one), from /proc; 0 where it cannot be read.
inline double residentMb(const QString& pid = QStringLiteral("self")) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}
