#include "platform/instance_socket.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <climits>
#include <cstring>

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

int RemainingMilliseconds(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX));
}

// Waits until the socket is ready for the events (or has failed or closed, which the next
// call reveals); false when the deadline passes first.
bool WaitFor(int descriptor, short events, const QDeadlineTimer& deadline) {
  pollfd entry{descriptor, events, 0};
  for (;;) {
    const int ready = poll(&entry, 1, RemainingMilliseconds(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

constexpr int kAskAgainMilliseconds = 20;

bool WouldBlock() {
  return errno == EAGAIN || errno == EWOULDBLOCK;
}

// A folder of ours under a place of the user's own: made with mode 0700 when missing, then
// held to the same rule as the runtime folder, and never reached through a link.
QString OwnFolderIn(const QString& parent, const QString& name) {
  if (parent.isEmpty() || !QDir::isAbsolutePath(parent)) return {};
  QDir().mkpath(parent);
  const QString folder = parent + "/" + name;
  const QByteArray encoded = QFile::encodeName(folder);
  mkdir(encoded.constData(), 0700);  // fails harmlessly when the name exists
  return IsPrivateFolder(encoded, false) ? folder : QString();
}

// True when the socket's path in the folder fits in a socket address.
bool HoldsAnAddress(const QString& folder) {
  sockaddr_un address{};
  return !folder.isEmpty() && SocketAddress(folder + "/numora.sock", address);
}

}  // namespace

QString InstanceFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && IsPrivateFolder(QFile::encodeName(runtime), true) &&
      HoldsAnAddress(runtime))
    return runtime;
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  const QString home = QDir::homePath();
  const QString own = QDir::isAbsolutePath(state) ? OwnFolderIn(state, "numora")
                      : home != QDir::rootPath()  ? OwnFolderIn(home + "/.cache", "numora")
                                                  : QString();
  if (HoldsAnAddress(own)) return own;
  const QString shared = OwnFolderIn(QDir::tempPath(), QString("numora-%1").arg(getuid()));
  if (HoldsAnAddress(shared)) return shared;
  return {};  // every name is taken by someone else, or open to others: no safe place
}

QString InstanceSocketPath() {
  const QString folder = InstanceFolder();
  return folder.isEmpty() ? QString() : folder + "/numora.sock";
}

QString InstanceLockPath() {
  const QString folder = InstanceFolder();
  return folder.isEmpty() ? QString() : folder + "/numora.lock";
}

bool SocketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray encoded = QFile::encodeName(path);
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  if (encoded.isEmpty() || static_cast<size_t>(encoded.size()) >= sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
  return true;
}

bool PeerIsThisUser(int descriptor) {
  struct ucred peer {};
  socklen_t length = sizeof peer;
  if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) return false;
  return length == sizeof peer && peer.uid == getuid();
}

bool InstanceClient::Connect(QDeadlineTimer deadline) {
  Close();
  sockaddr_un address{};
  const QString path = InstanceSocketPath();
  if (path.isEmpty() || !SocketAddress(path, address)) return false;
  descriptor_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor_ < 0) return false;
  while (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno == EINTR) continue;
    // A full queue of connections the calculator has yet to take: try again shortly.
    if (WouldBlock() && !deadline.hasExpired()) {
      poll(nullptr, 0, std::min(5, RemainingMilliseconds(deadline)));
      continue;
    }
    Close();
    return false;
  }
  // Only a calculator of this user may answer; a stranger's "OK" would stop this start.
  if (!PeerIsThisUser(descriptor_)) {
    Close();
    return false;
  }
  return true;
}

QByteArray InstanceClient::Request(const QByteArray& command, QDeadlineTimer deadline) {
  if (descriptor_ < 0) return {};
  const QByteArray line = command + '\n';
  qsizetype sent = 0;
  while (sent < line.size()) {
    const ssize_t n = send(descriptor_, line.constData() + sent,
                           static_cast<size_t>(line.size() - sent), MSG_NOSIGNAL);
    if (n > 0) {
      sent += n;
    } else if (!(n < 0 && errno == EINTR) &&
               !(n < 0 && WouldBlock() && WaitFor(descriptor_, POLLOUT, deadline))) {
      return {};
    }
  }
  while (!input_.contains('\n')) {
    if (input_.size() > kMaxLine) return {};
    char chunk[kMaxLine];
    const ssize_t n = recv(descriptor_, chunk, sizeof chunk, 0);
    if (n > 0) {
      input_.append(chunk, n);
    } else if (!(n < 0 && errno == EINTR) &&
               !(n < 0 && WouldBlock() && WaitFor(descriptor_, POLLIN, deadline))) {
      return {};  // closed, failed, or no answer in time
    }
  }
  const qsizetype end = input_.indexOf('\n');
  const QByteArray reply = input_.left(end).trimmed();
  input_.remove(0, end + 1);
  return reply;
}

void InstanceClient::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  input_.clear();
}

QByteArray AskCalculator(const QByteArray& command, int timeoutMilliseconds) {
  const QDeadlineTimer deadline(timeoutMilliseconds, Qt::PreciseTimer);
  for (;;) {
    InstanceClient client;
    if (!client.Connect(deadline)) return {};
    const QByteArray reply = client.Request(command, deadline);
    if (!reply.isEmpty() || deadline.hasExpired()) return reply;
    // Closed without a word before the time was up: the calculator was serving as many
    // connections as it serves at once. Another try finds a place once one of them ends.
    poll(nullptr, 0, std::min(kAskAgainMilliseconds, RemainingMilliseconds(deadline)));
  }
}

}  // namespace numora::platform
