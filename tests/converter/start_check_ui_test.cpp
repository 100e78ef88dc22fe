// The start condition: the command line names the running calculator's main window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <future>

#include "converter/owner_window.h"
#include "converter/start_check.h"
#include "platform/instance_socket.h"

namespace mezura {
namespace {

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
  std::atomic<int> questions{0};

 protected:
  void run() override {
    QLocalServer server;
    QLocalServer::removeServer(numora::platform::InstanceSocketPath());
    const bool listening = server.listen(numora::platform::InstanceSocketPath());
    listening_.set_value(listening);
    while (listening && !isInterruptionRequested()) {
      if (!server.waitForNewConnection(20)) continue;
      std::unique_ptr<QLocalSocket> socket(server.nextPendingConnection());
      QByteArray line;
      while (!line.contains('\n') && socket->waitForReadyRead(1000)) line += socket->readAll();
      ++questions;
      const bool yes = line.trimmed() == "IS-MAIN-WINDOW " + mainWindow_;
      socket->write(yes ? "YES\n" : "NO\n");
      socket->waitForBytesWritten(1000);
    }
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
  calculator.wait();
  EXPECT_EQ(calculator.questions, 2);
}

TEST_F(StartCheck, NoCalculatorMeansNoStart) {
  EXPECT_FALSE(CalculatorOwnsWindow(4242, 200));
}

TEST(OwnerWindow, OffscreenThereIsNoOwner) {
  QDialog dialog;
  EXPECT_EQ(MakeTransientFor(dialog, 4242), nullptr);
}

}  // namespace
}  // namespace mezura
