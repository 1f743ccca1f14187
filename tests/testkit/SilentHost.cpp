/*
 * Listens on a loopback port the system picks. It keeps each accepted socket without reading or
 * writing to it, and aborts all of them on destruction.
 */
#include "SilentHost.h"

SilentHost::SilentHost() {
  // Port 0 lets the system choose a free port.
  server_.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) held_.append(socket);
  });
}

SilentHost::~SilentHost() {
  for (QTcpSocket* socket : held_) socket->abort();
  server_.close();
}

QString SilentHost::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
