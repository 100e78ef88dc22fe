// The running calculator's per-user local socket: a second start of the calculator asks the
// first to come to the front, and the converter asks whether the window id it was given is
// the calculator's live main window. One command line goes in, one reply line comes out.
#pragma once

#include <sys/un.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace numora::platform {

// "SHOW": come to the front (restored when minimized); the reply is "OK".
inline constexpr char kShowCommand[] = "SHOW";
// "IS-MAIN-WINDOW <decimal id>": the reply is "YES" when that id is the main window, else "NO".
inline constexpr char kIsMainWindowCommand[] = "IS-MAIN-WINDOW";
// "ATTACH <decimal id>": the converter started for that main window stays connected while
// it runs; the reply is "YES" (or "NO" when the id is not the main window or another
// converter is attached). The connection closing ends the converter's link either way: the
// converter ends when the calculator does.
inline constexpr char kAttachCommand[] = "ATTACH";
// "CLIPBOARD <text>", on the attached connection only: the converter's copy, which the
// calculator offers on after the converter has ended. The reply is "OK".
inline constexpr char kClipboardCommand[] = "CLIPBOARD";
// "OPEN <percent-encoded absolute path>": a file opened from the file manager while the
// calculator runs; it comes to the front and opens the file as Abrir does. The reply is "OK"
// (the file's own messages come from the calculator), or "NO" for a path that is not
// absolute or longer than kMaxOpenPath bytes.
inline constexpr char kOpenCommand[] = "OPEN";
inline constexpr char kReplyOk[] = "OK";
inline constexpr char kReplyYes[] = "YES";
inline constexpr char kReplyNo[] = "NO";

// The longest path an OPEN hands over (the system's own limit on a path).
inline constexpr int kMaxOpenPath = 4096;
// No command or reply line is longer than this (an OPEN with every byte of its path
// encoded); a peer that sends more without a line end is dropped.
inline constexpr int kMaxLine = 8 + 3 * kMaxOpenPath;

// The folder of the calculator's socket and lock file, the first of these that is safe from
// other users: $XDG_RUNTIME_DIR; without it numora in $XDG_STATE_HOME, or in ~/.cache when
// that is not set; only then the user's own folder numora-<uid> of the temporary directory,
// a shared place where another user may have taken the name first. Each must belong to the
// user with mode 0700 (the last two are made so) and hold a socket address; empty when none
// is safe, and then the calculator runs without single-instance service.
QString InstanceFolder();
// numora.sock in that folder, or empty.
QString InstanceSocketPath();
// numora.lock in that folder, or empty: the running calculator holds a lock on it for as
// long as it lives, which is how a second start tells a live calculator from a stale socket.
QString InstanceLockPath();

// The socket address of that path; false when the path does not fit in one.
bool SocketAddress(const QString& path, sockaddr_un& address);

// True when the process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(int descriptor);

// A client's connection to the calculator's socket (non-blocking, closed on exec). Every
// wait is bounded by the deadline it is given, so a calculator that hangs never hangs its
// client.
class InstanceClient {
 public:
  InstanceClient() = default;
  ~InstanceClient() { Close(); }
  InstanceClient(const InstanceClient&) = delete;
  InstanceClient& operator=(const InstanceClient&) = delete;

  // Connects to the socket; false when nothing listens there, the peer is not of this user,
  // or the connection is not made before the deadline.
  bool Connect(QDeadlineTimer deadline);
  // Sends one command and returns the reply without its line end; empty when the calculator
  // closes the connection or does not answer before the deadline.
  QByteArray Request(const QByteArray& command, QDeadlineTimer deadline);
  // -1 when not connected.
  int Descriptor() const { return descriptor_; }
  void Close();

 private:
  int descriptor_ = -1;
  QByteArray input_;  // received bytes after the last reply line
};

// Connects, sends one command and returns the reply without its line end; empty when no
// calculator of this user answers within the time. A connection closed without a reply
// (the calculator serves a handful at once) is tried again until the time is up.
QByteArray AskCalculator(const QByteArray& command, int timeoutMilliseconds = 1000);

}  // namespace numora::platform
