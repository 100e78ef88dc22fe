#include "converter/owner_link.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/instance_socket.h"

namespace mezura {
namespace {

// The calculator reads lines of at most this many bytes.
constexpr int kMaxHandOverBytes = 200;

}  // namespace

OwnerLink::OwnerLink(QObject* parent) : QObject(parent) {}

QByteArray OwnerLink::Request(const QByteArray& command, int timeoutMilliseconds) {
  socket_.write(command + '\n');
  if (!socket_.waitForBytesWritten(timeoutMilliseconds)) return {};
  while (!socket_.canReadLine()) {
    if (!socket_.waitForReadyRead(timeoutMilliseconds)) return {};
  }
  return socket_.readLine().trimmed();
}

bool OwnerLink::Attach(quint64 ownerId, int timeoutMilliseconds) {
  socket_.connectToServer(numora::platform::InstanceSocketPath());
  if (!socket_.waitForConnected(timeoutMilliseconds)) return false;
  const QByteArray command =
      QByteArray(numora::platform::kAttachCommand) + ' ' + QByteArray::number(ownerId);
  if (Request(command, timeoutMilliseconds) != numora::platform::kReplyYes) return false;
  connect(&socket_, &QLocalSocket::disconnected, this, &OwnerLink::ownerGone);
  return true;
}

void OwnerLink::HandOverClipboard(int timeoutMilliseconds) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (socket_.state() != QLocalSocket::ConnectedState || !clipboard->ownsClipboard()) return;
  QByteArray text = clipboard->text().toUtf8();
  // One line: the converter's results never hold a line end, and nothing longer is a number.
  if (text.isEmpty() || text.contains('\n') || text.contains('\r') ||
      text.size() > kMaxHandOverBytes)
    return;
  Request(QByteArray(numora::platform::kClipboardCommand) + ' ' + text, timeoutMilliseconds);
}

}  // namespace mezura
