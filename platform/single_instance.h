// The running calculator's side of its per-user local socket: it answers a second start
// (which asks it to come to the front, or to open a file) and the converter (which asks
// whether a window id is the calculator's live main window). The calculator that serves
// holds a lock on the lock file beside the socket for its whole life: that lock, never a
// missed answer, is what tells a live calculator from a socket file left behind.
#pragma once

#include <sys/types.h>

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace numora::platform {

// How long a second start keeps asking a live calculator that does not answer before it
// says the calculator is busy.
inline constexpr int kBusyWaitMilliseconds = 5000;
// Connections served at once; one more is closed at once, and its peer may try again.
inline constexpr int kMaxConnections = 8;
// A connection that has not sent a whole command by then is dropped (the attached converter
// excepted, which stays for as long as it runs).
inline constexpr int kIdleConnectionMilliseconds = 2000;

class SingleInstance final : public QObject {
 public:
  enum class Claim {
    Serving,       // this process is now the calculator that answers
    OtherRunning,  // a calculator answered and took the request
    Busy,          // a calculator runs (it holds the lock) but did not answer in time
    Failed,        // the socket could not be served; the calculator runs on its own
  };
  class Connection;

  explicit SingleInstance(QObject* parent = nullptr);
  // Closes every connection (an attached converter ends), removes the socket file and
  // gives up the lock.
  ~SingleInstance() override;

  // Hands the request (SHOW, or OPEN with a file) to a calculator already running; when none
  // runs, takes the socket over (removing a socket file that no live calculator serves).
  Claim ClaimOrActivate(const QByteArray& request = "SHOW",
                        int busyWaitMilliseconds = kBusyWaitMilliseconds);

  void SetShowHandler(std::function<void()> handler) { show_ = std::move(handler); }
  // Given the absolute path of a file handed over by a second start.
  void SetOpenHandler(std::function<void(const QString&)> handler) { open_ = std::move(handler); }
  // Given a window id, says whether it is the live main window.
  void SetMainWindowTest(std::function<bool(quint64)> test) { isMainWindow_ = std::move(test); }
  // Given the text the attached converter hands over when it ends.
  void SetClipboardHandler(std::function<void(const QString&)> handler) {
    clipboard_ = std::move(handler);
  }

  bool ConverterAttached() const { return converter_ != nullptr; }
  int ConnectionCount() const { return connections_; }

  // The reply to one command line (without its line end) from that connection; what the
  // command asks for is done at once.
  QByteArray Answer(const QByteArray& line, Connection* from = nullptr);

 private:
  // A reply, and what the command asks for once the reply has reached the peer (a peer that
  // gave up waiting gets nothing done: it has told its user the calculator is busy).
  struct Response {
    QByteArray reply;
    std::function<void()> then;
  };
  Response Respond(const QByteArray& line, Connection* from);

  enum class Bound { Yes, AddressInUse, Failed };
  bool TakeLock();
  Bound Listen();
  void StopListening();
  void Accept();
  void ResumeAccepting();
  void Serve(Connection* connection);
  bool AnswerLines(Connection* connection);
  void Drop(Connection* connection);

  int lock_ = -1;  // the lock file, locked for this calculator's life
  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> incoming_;
  // Accepting rests for a moment after the descriptors ran out.
  QTimer acceptPause_;
  int connections_ = 0;
  // The socket file this calculator made, so that it removes that one only.
  QByteArray socketFile_;
  dev_t fileDevice_ = 0;
  ino_t fileNode_ = 0;
  std::function<void()> show_;
  std::function<void(const QString&)> open_;
  std::function<bool(quint64)> isMainWindow_;
  std::function<void(const QString&)> clipboard_;
  Connection* converter_ = nullptr;  // the attached converter's connection
};

// The OPEN request for a file named on a second start's command line: its absolute path,
// percent-encoded so that any byte of a name travels on one line; empty when the path is
// longer than kMaxOpenPath bytes.
QByteArray OpenRequest(const QString& file);

}  // namespace numora::platform
