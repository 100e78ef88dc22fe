// The running calculator's side of its per-user local socket: it answers a second start
// (which asks it to come to the front) and the converter (which asks whether a window id is
// the calculator's live main window).
#pragma once

#include <sys/types.h>

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace numora::platform {

class SingleInstance final : public QObject {
 public:
  enum class Claim {
    Serving,       // this process is now the calculator that answers
    OtherRunning,  // a calculator answered and was asked to come to the front
    Failed,        // the socket could not be served; the calculator runs on its own
  };
  class Connection;

  explicit SingleInstance(QObject* parent = nullptr);
  // Closes every connection (an attached converter ends) and removes the socket file.
  ~SingleInstance() override;

  // Asks a calculator already running to come to the front; when none answers, takes the
  // socket over (removing a stale socket file that nobody serves).
  Claim ClaimOrActivate();

  void SetShowHandler(std::function<void()> handler) { show_ = std::move(handler); }
  // Given a window id, says whether it is the live main window.
  void SetMainWindowTest(std::function<bool(quint64)> test) { isMainWindow_ = std::move(test); }
  // Given the text the attached converter hands over when it ends.
  void SetClipboardHandler(std::function<void(const QString&)> handler) {
    clipboard_ = std::move(handler);
  }

  bool ConverterAttached() const { return converter_ != nullptr; }

  // The reply to one command line (without its line end) from that connection.
  QByteArray Answer(const QByteArray& line, Connection* from = nullptr);

 private:
  enum class Bound { Yes, AddressInUse, Failed };
  Bound Listen();
  void StopListening();
  void Accept();
  void Serve(Connection* connection);
  bool AnswerLines(Connection* connection);
  void Drop(Connection* connection);

  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> incoming_;
  // The socket file this calculator made, so that it removes that one only.
  QByteArray socketFile_;
  dev_t fileDevice_ = 0;
  ino_t fileNode_ = 0;
  std::function<void()> show_;
  std::function<bool(quint64)> isMainWindow_;
  std::function<void(const QString&)> clipboard_;
  Connection* converter_ = nullptr;  // the attached converter's connection
};

}  // namespace numora::platform
