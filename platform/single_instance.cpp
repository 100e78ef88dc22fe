#include "platform/single_instance.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>

#include "platform/instance_socket.h"

namespace numora::platform {
namespace {

constexpr int kBacklog = 16;
// After accept found no descriptor free, the next try waits this long instead of spinning.
constexpr int kAcceptRetryMilliseconds = 250;
// Between two tries of a second start that found the calculator's lock held.
constexpr int kAskRetryMilliseconds = 50;

// A window id written in decimal, digits only.
bool ParseWindowId(const QByteArray& text, quint64& id) {
  if (text.isEmpty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  bool ok = false;
  id = text.toULongLong(&ok);
  return ok;
}

// Replies are a few bytes on a connection whose peer reads each one before it writes again,
// so they always fit the socket's buffer; a peer that lets them pile up is dropped.
bool SendAll(int descriptor, const QByteArray& bytes) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(descriptor, bytes.constData() + sent,
                           static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
    if (n > 0)
      sent += n;
    else if (!(n < 0 && errno == EINTR))
      return false;
  }
  return true;
}

}  // namespace

// One accepted client, served from the event loop while it is readable.
class SingleInstance::Connection final : public QObject {
 public:
  Connection(int descriptor, SingleInstance* server)
      : QObject(server), descriptor(descriptor), readable(descriptor, QSocketNotifier::Read) {
    connect(&readable, &QSocketNotifier::activated, this, [this, server] { server->Serve(this); });
    idle.setSingleShot(true);
    connect(&idle, &QTimer::timeout, this, [this, server] { server->Drop(this); });
    idle.start(kIdleConnectionMilliseconds);
  }
  ~Connection() override { Close(); }

  void Close() {
    idle.stop();
    readable.setEnabled(false);
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
  }

  int descriptor;
  QSocketNotifier readable;
  QTimer idle;       // drops a peer that sends no whole command in time
  QByteArray input;  // received bytes after the last whole line
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  acceptPause_.setSingleShot(true);
  connect(&acceptPause_, &QTimer::timeout, this, &SingleInstance::ResumeAccepting);
}

SingleInstance::~SingleInstance() {
  StopListening();
  if (lock_ >= 0) close(lock_);  // the next start may serve now
  // The connections are children: they close with this object, which ends an attached converter.
}

SingleInstance::Claim SingleInstance::ClaimOrActivate(const QByteArray& request,
                                                      int busyWaitMilliseconds) {
  const QString socketPath = InstanceSocketPath();
  if (socketPath.isEmpty()) return Claim::Failed;  // no place safe from others
  const QDeadlineTimer deadline(busyWaitMilliseconds, Qt::PreciseTimer);
  for (;;) {
    if (TakeLock()) {
      // No calculator lives: a socket file there was left by one that ended.
      unlink(QFile::encodeName(socketPath).constData());
      if (Listen() == Bound::Yes) return Claim::Serving;
      close(lock_);  // runs on its own: so may the next start
      lock_ = -1;
      return Claim::Failed;
    }
    if (lock_ == -1 && errno != EWOULDBLOCK) return Claim::Failed;
    // A calculator lives. Its socket is never touched: it may be starting (the socket is not
    // there yet) or busy (the request waits in its queue).
    const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
    if (!AskCalculator(request, left).isEmpty()) return Claim::OtherRunning;
    if (deadline.hasExpired()) return Claim::Busy;
    poll(nullptr, 0,
         static_cast<int>(std::min<qint64>(kAskRetryMilliseconds, deadline.remainingTime())));
  }
}

// The lock file is opened once and locked without waiting; true once this process holds the
// lock. A failure leaves errno: EWOULDBLOCK when another process holds it.
bool SingleInstance::TakeLock() {
  if (lock_ < 0) {
    const QByteArray path = QFile::encodeName(InstanceLockPath());
    lock_ = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (lock_ < 0) return false;
    struct stat file {};
    if (fstat(lock_, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != getuid()) {
      close(lock_);
      lock_ = -1;
      errno = EPERM;
      return false;
    }
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return true;
  const int reason = errno;
  close(lock_);  // opened again at the next try
  lock_ = -1;
  errno = reason == EINTR ? EWOULDBLOCK : reason;
  return false;
}

// Binds the socket file itself, never over an existing one, which would hide a calculator
// already running.
SingleInstance::Bound SingleInstance::Listen() {
  if (listener_ >= 0) return Bound::Yes;
  sockaddr_un address{};
  if (!SocketAddress(InstanceSocketPath(), address)) return Bound::Failed;
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return Bound::Failed;
  if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const bool inUse = errno == EADDRINUSE;
    close(descriptor);
    return inUse ? Bound::AddressInUse : Bound::Failed;
  }
  struct stat file {};
  if (lstat(address.sun_path, &file) != 0 || listen(descriptor, kBacklog) != 0) {
    unlink(address.sun_path);
    close(descriptor);
    return Bound::Failed;
  }
  listener_ = descriptor;
  socketFile_ = address.sun_path;
  fileDevice_ = file.st_dev;
  fileNode_ = file.st_ino;
  incoming_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  connect(incoming_.get(), &QSocketNotifier::activated, this, &SingleInstance::Accept);
  return Bound::Yes;
}

void SingleInstance::StopListening() {
  if (listener_ < 0) return;
  acceptPause_.stop();
  incoming_.reset();
  close(listener_);
  listener_ = -1;
  // Another calculator may have replaced the file since; that one stays.
  struct stat file {};
  if (lstat(socketFile_.constData(), &file) == 0 && file.st_dev == fileDevice_ &&
      file.st_ino == fileNode_)
    unlink(socketFile_.constData());
}

// Takes every waiting connection; beyond the cap one is closed at once without a word (its
// peer may try again), so that idle peers can neither fill the queue nor take this
// calculator's descriptors. When no descriptor is free, accepting rests a moment: the queue
// stays readable, and taking it up again at once would only spin.
void SingleInstance::Accept() {
  for (;;) {
    const int descriptor = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (descriptor < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        incoming_->setEnabled(false);
        acceptPause_.start(kAcceptRetryMilliseconds);
      }
      return;  // none left waiting, or none can be taken now
    }
    // Another user's program gets no answer: it must not raise or probe this calculator.
    if (connections_ >= kMaxConnections || !PeerIsThisUser(descriptor)) {
      close(descriptor);
      continue;
    }
    new Connection(descriptor, this);  // read once the loop sees its first bytes
    ++connections_;
  }
}

void SingleInstance::ResumeAccepting() {
  if (incoming_) incoming_->setEnabled(true);
}

void SingleInstance::Serve(Connection* connection) {
  for (;;) {
    char chunk[1024];
    const ssize_t n = recv(connection->descriptor, chunk, sizeof chunk, 0);
    if (n > 0) {
      connection->input.append(chunk, n);
      if (!AnswerLines(connection)) return;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // all read
      Drop(connection);  // closed by the client, or failed
      return;
    }
  }
}

// One reply per line. Every connection but the attached converter's ends after its reply;
// false when the connection has been dropped.
bool SingleInstance::AnswerLines(Connection* connection) {
  for (qsizetype end; (end = connection->input.indexOf('\n')) >= 0;) {
    if (end > kMaxLine) break;
    const QByteArray line = connection->input.left(end).trimmed();
    connection->input.remove(0, end + 1);
    Response response = Respond(line, connection);
    const bool sent = SendAll(connection->descriptor, response.reply + '\n');
    // Done from the loop, not from inside this connection's notifier: opening a file may
    // show a box, whose own loop must not run under the connection being served.
    if (sent && response.then)
      QMetaObject::invokeMethod(this, std::move(response.then), Qt::QueuedConnection);
    if (!sent || connection != converter_) {
      Drop(connection);
      return false;
    }
  }
  if (connection->input.size() <= kMaxLine) return true;
  Drop(connection);  // more than any command without a line end
  return false;
}

void SingleInstance::Drop(Connection* connection) {
  if (connection->descriptor < 0) return;  // dropped already
  if (converter_ == connection) converter_ = nullptr;
  connection->Close();
  connection->deleteLater();  // it may be inside its own notifier's signal
  --connections_;
}

QByteArray SingleInstance::Answer(const QByteArray& line, Connection* from) {
  Response response = Respond(line, from);
  if (response.then) response.then();
  return response.reply;
}

SingleInstance::Response SingleInstance::Respond(const QByteArray& line, Connection* from) {
  if (line == kShowCommand) return {kReplyOk, show_};
  const QByteArray isMain = QByteArray(kIsMainWindowCommand) + ' ';
  const QByteArray attach = QByteArray(kAttachCommand) + ' ';
  const QByteArray clipboard = QByteArray(kClipboardCommand) + ' ';
  const QByteArray open = QByteArray(kOpenCommand) + ' ';
  quint64 id = 0;
  if (line.startsWith(isMain) && ParseWindowId(line.mid(isMain.size()), id) && isMainWindow_ &&
      isMainWindow_(id))
    return {kReplyYes, {}};
  if (line.startsWith(attach) && from != nullptr && converter_ == nullptr &&
      ParseWindowId(line.mid(attach.size()), id) && isMainWindow_ && isMainWindow_(id)) {
    converter_ = from;  // until its connection is dropped
    from->idle.stop();  // it stays for as long as the converter runs
    return {kReplyYes, {}};
  }
  if (line.startsWith(clipboard) && from != nullptr && from == converter_) {
    if (clipboard_) clipboard_(QString::fromUtf8(line.mid(clipboard.size())));
    return {kReplyOk, {}};
  }
  if (line.startsWith(open)) {
    const QByteArray path = QByteArray::fromPercentEncoding(line.mid(open.size()));
    if (path.size() > kMaxOpenPath || !path.startsWith('/') || path.contains('\0'))
      return {kReplyNo, {}};
    auto handler = open_;
    auto show = show_;
    return {kReplyOk, [handler, show, file = QFile::decodeName(path)] {
              if (handler)
                handler(file);
              else if (show)
                show();
            }};
  }
  return {kReplyNo, {}};
}

QByteArray OpenRequest(const QString& file) {
  const QByteArray path = QFile::encodeName(QFileInfo(file).absoluteFilePath());
  if (path.isEmpty() || path.size() > kMaxOpenPath) return {};
  return QByteArray(kOpenCommand) + ' ' + path.toPercentEncoding("/");
}

}  // namespace numora::platform
