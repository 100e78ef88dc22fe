#include "platform/single_instance.h"

#include <QLocalSocket>

#include "platform/instance_socket.h"

namespace numora::platform {
namespace {

// No command is longer than this; a client that sends more without a line end is dropped.
constexpr int kMaxLine = 256;

// A window id written in decimal, digits only.
bool ParseWindowId(const QByteArray& text, quint64& id) {
  if (text.isEmpty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  bool ok = false;
  id = text.toULongLong(&ok);
  return ok;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  // No socket options: with them the server binds elsewhere and renames the socket over an
  // existing one, which would hide a calculator already running. The runtime folder is the
  // user's own.
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::Claim SingleInstance::ClaimOrActivate() {
  if (InstanceSocketPath().isEmpty()) return Claim::Failed;  // no place safe from others
  if (Listen()) return Claim::Serving;
  if (server_.serverError() != QAbstractSocket::AddressInUseError) return Claim::Failed;
  if (AskCalculator(kShowCommand) == kReplyOk) return Claim::OtherRunning;
  // Nobody answers on the socket file: a calculator that ended without removing it.
  QLocalServer::removeServer(InstanceSocketPath());
  return Listen() ? Claim::Serving : Claim::Failed;
}

bool SingleInstance::Listen() {
  return server_.listen(InstanceSocketPath());
}

void SingleInstance::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    // Another user's program gets no answer: it must not raise or probe this calculator.
    if (!PeerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Serve(socket); });
    if (socket->bytesAvailable() > 0) Serve(socket);
  }
}

// One reply per line. Every connection but the attached converter's ends after its reply.
void SingleInstance::Serve(QLocalSocket* socket) {
  while (socket->canReadLine()) {
    const QByteArray line = socket->readLine(kMaxLine + 1).trimmed();
    socket->write(Answer(line, socket) + '\n');
    socket->flush();
    if (socket != converter_) {
      socket->disconnectFromServer();
      return;
    }
  }
  if (socket->bytesAvailable() > kMaxLine) socket->abort();
}

QByteArray SingleInstance::Answer(const QByteArray& line, QLocalSocket* from) {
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
    converter_ = from;
    connect(from, &QLocalSocket::disconnected, this, [this, from] {
      if (converter_ == from) converter_ = nullptr;
    });
    return kReplyYes;
  }
  if (line.startsWith(clipboard) && from != nullptr && from == converter_) {
    if (clipboard_) clipboard_(QString::fromUtf8(line.mid(clipboard.size())));
    return kReplyOk;
  }
  return kReplyNo;
}

}  // namespace numora::platform
