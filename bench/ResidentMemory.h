#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

// Resident memory in MB of a process by id ("self": this one), from /proc; 0 where it cannot be read.
inline double residentMb(const QString& pid = QStringLiteral("self")) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

// Resident memory in MB of every process below a process by id (children, their children and so on; not the
// process itself), such as the web engine's zygote and renderers below this one.
inline double treeResidentMb(const QString& pid = QStringLiteral("self")) {
  QHash<QString, QStringList> children;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1) children[QString::fromLatin1(fields[1])].append(entry);
  }
  double total = 0;
  QStringList todo =
      children.value(pid == QLatin1String("self") ? QString::number(QCoreApplication::applicationPid()) : pid);
  while (!todo.isEmpty()) {
    const QString below = todo.takeFirst();
    total += residentMb(below);
    todo += children.value(below);
  }
  return total;
}
