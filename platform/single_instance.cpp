#include "platform/single_instance.h"

#include <errno.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>

#include "platform/instance_socket.h"

namespace numora::platform {
namespace {

constexpr int kBacklog = 16;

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
  }
  ~Connection() override { Close(); }

  void Close() {
    readable.setEnabled(false);
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
  }

  int descriptor;
  QSocketNotifier readable;
  QByteArray input;  // received bytes after the last whole line
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
  StopListening();
  // The connections are children: they close with this object, which ends an attached converter.
}

SingleInstance::Claim SingleInstance::ClaimOrActivate() {
  if (InstanceSocketPath().isEmpty()) return Claim::Failed;  // no place safe from others
  switch (Listen()) {
    case Bound::Yes:
      return Claim::Serving;
    case Bound::Failed:
      return Claim::Failed;
    case Bound::AddressInUse:
      break;
  }
  if (AskCalculator(kShowCommand) == kReplyOk) return Claim::OtherRunning;
  // Nobody of this user answers on the socket file: a calculator that ended without removing it.
  unlink(QFile::encodeName(InstanceSocketPath()).constData());
  return Listen() == Bound::Yes ? Claim::Serving : Claim::Failed;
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
  incoming_.reset();
  close(listener_);
  listener_ = -1;
  // Another calculator may have replaced the file since; that one stays.
  struct stat file {};
  if (lstat(socketFile_.constData(), &file) == 0 && file.st_dev == fileDevice_ &&
      file.st_ino == fileNode_)
    unlink(socketFile_.constData());
}

void SingleInstance::Accept() {
  for (;;) {
    const int descriptor = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (descriptor < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none left waiting
    }
    // Another user's program gets no answer: it must not raise or probe this calculator.
    if (!PeerIsThisUser(descriptor)) {
      close(descriptor);
      continue;
    }
    new Connection(descriptor, this);  // read once the loop sees its first bytes
  }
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
    const QByteArray line = connection->input.left(end).trimmed();
    connection->input.remove(0, end + 1);
    if (end > kMaxLine || !SendAll(connection->descriptor, Answer(line, connection) + '\n') ||
        connection != converter_) {
      Drop(connection);
      return false;
    }
  }
  if (connection->input.size() <= kMaxLine) return true;
  Drop(connection);  // more than any command without a line end
  return false;
}

void SingleInstance::Drop(Connection* connection) {
  if (converter_ == connection) converter_ = nullptr;
  connection->Close();
  connection->deleteLater();  // it may be inside its own notifier's signal
}

QByteArray SingleInstance::Answer(const QByteArray& line, Connection* from) {
  if (line == kShowCommand) {
    if (show_) show_();
    return kReplyOk;
  }
  const QByteArray isMain = QByteArray(kIsMainWindowCommand) + ' ';
  const QByteArray attach = QByteArray(kAttachCommand) + ' ';
  const QByteArray clipboard = QByteArray(kClipboardCommand) + ' ';
  quint64 id = 0;
  if (line.startsWith(isMain) && ParseWindowId(line.mid(isMain.size()), id) && isMainWindow_ &&
      isMainWindow_(id))
    return kReplyYes;
  if (line.startsWith(attach) && from != nullptr && converter_ == nullptr &&
      ParseWindowId(line.mid(attach.size()), id) && isMainWindow_ && isMainWindow_(id)) {
    converter_ = from;  // until its connection is dropped
    return kReplyYes;
  }
  if (line.startsWith(clipboard) && from != nullptr && from == converter_) {
    if (clipboard_) clipboard_(QString::fromUtf8(line.mid(clipboard.size())));
    return kReplyOk;
  }
  return kReplyNo;
}

}  // namespace numora::platform
