// The running calculator's side of its per-user local socket: it answers a second start
// (which asks it to come to the front) and the converter (which asks whether a window id is
// the calculator's live main window).
#pragma once

#include <QLocalServer>
#include <QObject>
#include <functional>

class QLocalSocket;

namespace numora::platform {

class SingleInstance final : public QObject {
 public:
  enum class Claim {
    Serving,       // this process is now the calculator that answers
    OtherRunning,  // a calculator answered and was asked to come to the front
    Failed,        // the socket could not be served; the calculator runs on its own
  };

  explicit SingleInstance(QObject* parent = nullptr);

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
  QByteArray Answer(const QByteArray& line, QLocalSocket* from = nullptr);

 private:
  bool Listen();
  void Accept();
  void Serve(QLocalSocket* socket);

  QLocalServer server_;
  std::function<void()> show_;
  std::function<bool(quint64)> isMainWindow_;
  std::function<void(const QString&)> clipboard_;
  QLocalSocket* converter_ = nullptr;  // the attached converter's connection
};

}  // namespace numora::platform
