// The start condition: the command line names the running calculator's main window.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <future>

#include "converter/owner_window.h"
#include "converter/start_check.h"
#include "platform/instance_socket.h"

namespace mezura {
namespace {

// Follows a window id from the command line to a yes or no from the running calculator. A thread
// plays the calculator on a Unix socket, answering one question per connection and counting them.
// The fixture points XDG_RUNTIME_DIR at an empty temporary directory first, so the socket path
// lands there and not on a real calculator's. A test must wait for the listening future before it
// asks, or the question could arrive before the socket exists.
TEST(WindowHandleArgument, ReadsTheLeadingDecimalNumber) {
  EXPECT_EQ(WindowHandleArgument("4660"), 4660u);
  EXPECT_EQ(WindowHandleArgument("  123abc"), 123u);
  EXPECT_EQ(WindowHandleArgument("18446744073709551615"), 18446744073709551615u);
  EXPECT_EQ(WindowHandleArgument("18446744073709551616"), 0u);
  EXPECT_EQ(WindowHandleArgument("-5"), 0u);
  EXPECT_EQ(WindowHandleArgument("abc"), 0u);
  EXPECT_EQ(WindowHandleArgument(""), 0u);
  EXPECT_EQ(WindowHandleArgument(nullptr), 0u);
}

// The calculator's side of the socket, as far as the converter needs it: one window id is its
// main window.
class CalculatorSocket : public QThread {
 public:
  explicit CalculatorSocket(QByteArray mainWindow) : mainWindow_(std::move(mainWindow)) {}
  // Whether the server listens, known once the thread has tried.
  std::future<bool> Listening() { return listening_.get_future(); }
  // Atomic because the server thread counts while the test thread reads.
  std::atomic<int> questions{0};

 protected:
  void run() override {
    const QString path = numora::platform::InstanceSocketPath();
    sockaddr_un address{};
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A socket file left at this path would make bind fail, so it goes first.
    unlink(QFile::encodeName(path).constData());
    const bool listening =
        numora::platform::SocketAddress(path, address) &&
        bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(server, 4) == 0;
    // Set on failure too, so a waiting test gets false instead of blocking. A promise takes one
    // value, so an object serves for one run.
    listening_.set_value(listening);
    while (listening && !isInterruptionRequested()) {
      pollfd incoming{server, POLLIN, 0};
      // The 20 ms limit lets the loop notice an interruption request when nobody connects.
      if (poll(&incoming, 1, 20) != 1) continue;
      const int client = accept(server, nullptr, nullptr);
      QByteArray line;
      pollfd readable{client, POLLIN, 0};
      char chunk[64];
      ssize_t n = 0;
      // A stream socket may deliver the line in parts, so reading goes on until the newline, a
      // closed connection, an error or a second of silence.
      while (!line.contains('\n') && poll(&readable, 1, 1000) == 1 &&
             (n = read(client, chunk, sizeof chunk)) > 0)
        line.append(chunk, n);
      ++questions;
      const bool yes = line.trimmed() == "IS-MAIN-WINDOW " + mainWindow_;
      const QByteArray reply = yes ? "YES\n" : "NO\n";
      EXPECT_EQ(write(client, reply.constData(), reply.size()), reply.size());
      close(client);
    }
    close(server);
  }

 private:
  QByteArray mainWindow_;
  std::promise<bool> listening_;
};

class StartCheck : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved_); }
  QTemporaryDir runtime_;
  QByteArray saved_;
};

TEST_F(StartCheck, RunsOnlyForTheCalculatorsLiveMainWindow) {
  CalculatorSocket calculator("4242");
  std::future<bool> listening = calculator.Listening();
  calculator.start();
  ASSERT_TRUE(listening.get());
  EXPECT_TRUE(CalculatorOwnsWindow(4242));
  EXPECT_FALSE(CalculatorOwnsWindow(4243));  // a window that has closed since
  EXPECT_FALSE(CalculatorOwnsWindow(0));     // no id: nothing is asked
  calculator.requestInterruption();
  // The thread must end before its object is destroyed, and the count is final only then.
  calculator.wait();
  EXPECT_EQ(calculator.questions, 2);
}

TEST_F(StartCheck, NoCalculatorMeansNoStart) {
  // The fresh directory holds no socket, and no answer counts as a no.
  EXPECT_FALSE(CalculatorOwnsWindow(4242, 200));
}

TEST(OwnerWindow, OffscreenThereIsNoOwner) {
  QDialog dialog;
  EXPECT_EQ(MakeTransientFor(dialog, 4242), nullptr);
}

}  // namespace
}  // namespace mezura
