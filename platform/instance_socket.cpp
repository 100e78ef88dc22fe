#include "platform/instance_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>

namespace numora::platform {

namespace {

// A folder that belongs to this user and that nobody else may enter, read or write: the only
// kind of place where another local user cannot plant a socket that answers for the
// calculator. Links are followed only for the runtime folder, which the session sets up.
bool IsPrivateFolder(const QByteArray& path, bool followLinks) {
  struct stat info {};
  const int read = followLinks ? stat(path.constData(), &info) : lstat(path.constData(), &info);
  if (read != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

QString InstanceSocketPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && IsPrivateFolder(QFile::encodeName(runtime), true)) {
    return runtime + "/numora.sock";
  }
  const QString folder = QDir::tempPath() + QString("/numora-%1").arg(getuid());
  const QByteArray encoded = QFile::encodeName(folder);
  mkdir(encoded.constData(), 0700);  // fails harmlessly when the name exists
  if (IsPrivateFolder(encoded, false)) return folder + "/numora.sock";
  return {};  // the name is taken by someone else, or open to others: no safe place
}

bool PeerIsThisUser(qintptr descriptor) {
  struct ucred peer {};
  socklen_t length = sizeof peer;
  if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) {
    return false;
  }
  return length == sizeof peer && peer.uid == getuid();
}

QByteArray AskCalculator(const QByteArray& command, int timeoutMilliseconds) {
  const QString path = InstanceSocketPath();
  if (path.isEmpty()) return {};
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(timeoutMilliseconds)) return {};
  // Only a calculator of this user may answer; a stranger's "OK" would stop this start.
  if (!PeerIsThisUser(socket.socketDescriptor())) return {};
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
