#include "platform/instance_socket.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace numora::platform {

QString InstanceSocketPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + "/numora.sock";
  return QDir::tempPath() + QString("/numora-%1.sock").arg(getuid());
}

QByteArray AskCalculator(const QByteArray& command, int timeoutMilliseconds) {
  QLocalSocket socket;
  socket.connectToServer(InstanceSocketPath());
  if (!socket.waitForConnected(timeoutMilliseconds)) return {};
  socket.write(command + '\n');
  if (!socket.waitForBytesWritten(timeoutMilliseconds)) return {};
  QByteArray reply;
  while (!reply.contains('\n')) {
    if (!socket.waitForReadyRead(timeoutMilliseconds)) return {};
    reply += socket.readAll();
  }
  return reply.left(reply.indexOf('\n')).trimmed();
}

}  // namespace numora::platform
