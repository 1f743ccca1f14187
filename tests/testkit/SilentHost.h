#pragma once

#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// A host on 127.0.0.1 that takes every connection and never answers: the stalled picture or tile server.
// Connections stay open until the host is destroyed.
class SilentHost {
 public:
  SilentHost();
  ~SilentHost();

  // "http://127.0.0.1:<port>", no trailing slash.
  QString url() const;
  // Connections taken so far (Qt events must run for them to be counted).
  int connections() const { return static_cast<int>(held_.size()); }

 private:
  QTcpServer server_;
  QList<QTcpSocket*> held_;
};
