#include "platform/instance_socket.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

namespace numora::platform {

namespace {

// A folder only this user can enter: created with mode 0700, or an existing one that this
// user owns and nobody else may use. Another local user must not be able to plant a socket
// that answers for the calculator.
bool IsPrivateFolder(const QByteArray& path) {
  mkdir(path.constData(), 0700);
  struct stat info {};
  if (lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

QString InstanceSocketPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + "/numora.sock";
  const QString folder = QDir::tempPath() + QString("/numora-%1").arg(getuid());
  if (IsPrivateFolder(QFile::encodeName(folder))) return folder + "/numora.sock";
  // No private place: a name no other instance will answer on, so this copy runs alone.
  return folder + QString("-%1.sock").arg(getpid());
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
