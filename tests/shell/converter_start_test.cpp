// The converter started by the calculator: the calculator takes no keys while it runs and
// comes back when it ends, also by a crash; one converter per calculator, and none that
// outlives the calculator.
#include <gtest/gtest.h>
#include <signal.h>

#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/single_instance.h"
#include "shell/converter_start.h"
#include "shell/start_up.h"
#include "tests/support/modal_dialogs.h"
#include "window_fixture.h"

namespace numora {
namespace {

// Runs the real converter program against a calculator window served from a private runtime
// directory. SetUp points XDG_RUNTIME_DIR at a temporary directory, claims the single instance
// there and serves the window; child processes inherit that variable, so both sides use the same
// directory. The tests then start converters, either through the window or directly with its id as
// the argument, and watch three things: whether one is attached, whether the window is enabled and
// how each process ends.
class ConverterRun : public test::WindowTest {
 protected:
  void SetUp() override {
    test::WindowTest::SetUp();
    saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    ASSERT_EQ(instance->ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
    ServeCalculator(*instance, window);
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }

  QStringList WindowId() { return {QString::number(static_cast<quint64>(window.winId()))}; }
  bool WaitForAttach() {
    return QTest::qWaitFor([this] { return instance->ConverterAttached(); }, 10000);
  }

  QTemporaryDir runtime;
  QByteArray saved;
  // Held by pointer so that a test can destroy it, and with it the served end, while the window
  // and fixture live on.
  std::unique_ptr<platform::SingleInstance> instance = std::make_unique<platform::SingleInstance>();
};

TEST_F(ConverterRun, TheCalculatorTakesNoKeysWhileItRunsAndComesBackWhenItCrashes) {
  window.Converter().Start(MEZURA_EXECUTABLE);
  // Checked before any wait: the window must be disabled by Start itself, not only once the
  // converter has attached.
  EXPECT_FALSE(window.isEnabled());
  ASSERT_TRUE(WaitForAttach());
  EXPECT_FALSE(window.isEnabled());
  // SIGKILL cannot be caught, so the converter has no chance to say goodbye; the calculator must
  // notice the end by itself.
  ASSERT_EQ(::kill(static_cast<pid_t>(window.Converter().ProcessId()), SIGKILL), 0);
  EXPECT_TRUE(QTest::qWaitFor([this] { return window.isEnabled(); }, 10000));
  EXPECT_FALSE(window.Converter().Running());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !instance->ConverterAttached(); }, 10000));
}

TEST_F(ConverterRun, AProgramThatCannotStartSaysSoAndGivesTheWindowBack) {
  QString text;
  // Set up before Start, since a modal box would otherwise wait for an answer that nobody gives.
  test::WhenModalShows<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    box.accept();
  });
  window.Converter().Start(runtime.filePath("missing/mezura"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 5000));
  EXPECT_EQ(text, "Unable to run " + runtime.filePath("missing/") + "mezura");
  EXPECT_TRUE(window.isEnabled());
}

TEST_F(ConverterRun, OneConverterPerCalculatorAndItEndsWithTheCalculator) {
  QProcess first;
  first.start(MEZURA_EXECUTABLE, WindowId());
  ASSERT_TRUE(WaitForAttach());
  // Started only after the first has attached, so it is certain which of the two must give way.
  QProcess second;
  second.start(MEZURA_EXECUTABLE, WindowId());
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  instance.reset();  // the calculator's socket closes as it does when the calculator ends
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.state() == QProcess::NotRunning; }, 10000));
  // A normal exit shows that the converter ended by itself and was not killed by a signal.
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
}

}  // namespace
}  // namespace numora
