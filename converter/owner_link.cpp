#include "converter/owner_link.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>

namespace mezura {
namespace {

// The calculator reads lines of at most this many bytes.
constexpr int kMaxHandOverBytes = 200;

constexpr int kAttachAgainMilliseconds = 20;

}  // namespace

OwnerLink::OwnerLink(QObject* parent) : QObject(parent) {}

OwnerLink::~OwnerLink() = default;

bool OwnerLink::Attach(quint64 ownerId, int timeoutMilliseconds) {
  const QDeadlineTimer deadline(timeoutMilliseconds, Qt::PreciseTimer);
  const QByteArray command =
      QByteArray(numora::platform::kAttachCommand) + ' ' + QByteArray::number(ownerId);
  QByteArray reply;
  // A connection closed without a reply found the calculator serving as many peers as it
  // serves at once: tried again until the time is up.
  while (reply.isEmpty()) {
    if (!link_.Connect(deadline)) return false;
    reply = link_.Request(command, deadline);
    if (reply.isEmpty() && deadline.hasExpired()) return false;
    if (reply.isEmpty()) poll(nullptr, 0, kAttachAgainMilliseconds);
  }
  if (reply != numora::platform::kReplyYes) return false;
  closing_ = std::make_unique<QSocketNotifier>(link_.Descriptor(), QSocketNotifier::Read);
  connect(closing_.get(), &QSocketNotifier::activated, this, &OwnerLink::CheckOwner);
  return true;
}

void OwnerLink::CheckOwner() {
  char stray[64];
  const ssize_t n = recv(link_.Descriptor(), stray, sizeof stray, MSG_DONTWAIT);
  // Bytes nobody asked for answer nothing and are dropped; the end of the stream, or a
  // failed link, means the calculator has gone.
  if (n > 0 || (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))) return;
  closing_->setEnabled(false);
  gone_ = true;
  emit ownerGone();
}

void OwnerLink::HandOverClipboard(int timeoutMilliseconds) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!closing_ || gone_ || !clipboard->ownsClipboard()) return;
  QByteArray text = clipboard->text().toUtf8();
  // One line: the converter's results never hold a line end, and nothing longer is a number.
  if (text.isEmpty() || text.contains('\n') || text.contains('\r') ||
      text.size() > kMaxHandOverBytes)
    return;
  link_.Request(QByteArray(numora::platform::kClipboardCommand) + ' ' + text,
                QDeadlineTimer(timeoutMilliseconds, Qt::PreciseTimer));
}

}  // namespace mezura
