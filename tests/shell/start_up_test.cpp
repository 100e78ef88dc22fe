// Start-up: the window rectangle rule, the menu bar, the number settings of the system, and
// one calculator per user over its local socket.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <new>
#include <thread>

#include "engine/state_file.h"
#include "platform/instance_socket.h"
#include "platform/single_instance.h"
#include "shell/start_up.h"
#include "tests/support/case_name.h"
#include "window_fixture.h"

namespace numora {
namespace {

// Tests the start-up rules by calling them with plain values, and the one-calculator rule by
// running it over a real socket. The rectangle and command-line cases hand their input straight to
// the function under test. The socket cases first claim the path in a runtime folder of their own,
// then let a client ask from another process, another thread or a raw descriptor. While such a
// client waits for its reply, the test thread has to keep its events running.
struct RectCase {
  const char* name;
  StoredRect stored;
  QRect expected;
};

class WindowRect : public ::testing::TestWithParam<RectCase> {};

TEST_P(WindowRect, AStoredRectangleIsUsedOnlyWhenItFitsTheScreen) {
  EXPECT_EQ(ChooseWindowRect(GetParam().stored, QSize(1024, 768)), GetParam().expected);
}

// What a 1024 by 768 screen gives when nothing usable is stored: 1024 * 10 / 16 = 640 and 768 * 10
// / 16 = 480, placed at 16, 16.
const QRect kDefaultRect(16, 16, 640, 480);

// The edge cases come in pairs: 524 + 500 = 1024 still fits and 525 + 500 = 1025 does not; 368 +
// 400 = 768 fits and 369 + 400 = 769 does not. A width equal to the screen's is refused even at
// left 0, while a negative left is kept as stored.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, WindowRect,
    ::testing::Values(
        RectCase{"NoneStored", {}, kDefaultRect},
        RectCase{"OneFieldMissing", {10, 10, 300, kAbsentField}, kDefaultRect},
        RectCase{"Fits", {100, 50, 500, 400}, QRect(100, 50, 500, 400)},
        RectCase{"EndsAtTheScreenEdge", {524, 368, 500, 400}, QRect(524, 368, 500, 400)},
        RectCase{"OnePixelBeyondTheRight", {525, 0, 500, 400}, kDefaultRect},
        RectCase{"OnePixelBeyondTheBottom", {0, 369, 500, 400}, kDefaultRect},
        RectCase{"AsWideAsTheScreen", {0, 0, 1024, 400}, kDefaultRect},
        RectCase{"NegativeLeftPasses", {-20, 10, 500, 400}, QRect(-20, 10, 500, 400)}),
    numora::test::CaseName());

// A failed allocation asks the user in the calculator's box for as long as the window exists.
TEST(OutOfMemoryBox, IsInstalledWhileTheCalculatorWindowExists) {
  // The new-handler belongs to the whole process, so one left over from an earlier test would make
  // the check inside the block meaningless.
  ASSERT_EQ(std::get_new_handler(), nullptr);
  {
    // The block ends the window's life before the last check. The window is declared after the
    // engine it refers to, so it is destroyed first.
    Engine engine;
    MainWindow window(engine);
    EXPECT_NE(std::get_new_handler(), nullptr);
  }
  EXPECT_EQ(std::get_new_handler(), nullptr);
}

TEST(WindowRect, LargeScreensGetTenSixteenthsWithoutOverflow) {
  EXPECT_EQ(ChooseWindowRect({}, QSize(3840, 2160)), QRect(16, 16, 2400, 1350));
}

// A default rectangle the window started at is saved only once the user moved or resized it.
using DefaultRect = test::WindowTest;
TEST_F(DefaultRect, IsSavedOnlyOnceTheUserChangedIt) {
  EXPECT_TRUE(window.RectWorthSaving());
  window.MarkDefaultRect();
  EXPECT_FALSE(window.RectWorthSaving());
  window.resize(window.size() + QSize(10, 0));
  EXPECT_TRUE(window.RectWorthSaving());
  // Marking again makes the resized rectangle the new default, so the move below is tested by
  // itself.
  window.MarkDefaultRect();
  window.move(window.pos() + QPoint(5, 5));
  EXPECT_TRUE(window.RectWorthSaving());
}

using NumberSettings = test::WindowTest;

TEST_F(NumberSettings, TheSeparatorsFollowTheLocale) {
  engine.machine.x = 1234.5L;
  SetClientSize(QSize(500, 350));
  EXPECT_EQ(DisplayText(), " 1,234.50");
  // No key is pressed between the two readings: the change of locale alone has to rewrite 1,234.50
  // as 1.234,50.
  window.SetNumberLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  EXPECT_EQ(engine.state.separators.thousandsSep, '.');
  EXPECT_EQ(engine.state.separators.decimalSep, ',');
  EXPECT_STREQ(engine.state.separators.currencySym.c_str(), "R$");
  EXPECT_EQ(DisplayText(), " 1.234,50");
}

// Each case gets its own runtime folder, so that sockets of tests running at once never meet.
class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    // Read before it is overwritten, because TearDown puts this value back for the tests that
    // follow.
    saved = qgetenv("XDG_RUNTIME_DIR");
    // Set in the process environment, so the calculators started through QProcess inherit the same
    // folder and look for the same socket.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }

  QTemporaryDir runtime;
  QByteArray saved;
};

TEST_F(SingleInstanceTest, AnswersTheOneLineCommands) {
  platform::SingleInstance instance;
  int shows = 0;
  instance.SetShowHandler([&shows] { ++shows; });
  instance.SetMainWindowTest([](quint64 id) { return id == 4242; });
  EXPECT_EQ(instance.Answer("SHOW"), "OK");
  EXPECT_EQ(shows, 1);
  // The id must be a whole unsigned number. A sign, a trailing letter or no number at all gets NO,
  // as does a command that is not known.
  EXPECT_EQ(instance.Answer("IS-MAIN-WINDOW 4242"), "YES");
  EXPECT_EQ(instance.Answer("IS-MAIN-WINDOW 4243"), "NO");
  EXPECT_EQ(instance.Answer("IS-MAIN-WINDOW -4242"), "NO");
  EXPECT_EQ(instance.Answer("IS-MAIN-WINDOW 4242x"), "NO");
  EXPECT_EQ(instance.Answer("IS-MAIN-WINDOW"), "NO");
  EXPECT_EQ(instance.Answer("HELLO"), "NO");
}

TEST_F(SingleInstanceTest, AStaleSocketFileIsTakenOver) {
  {
    // An ordinary file on the path is enough to make a bind fail, so Serving shows that the claim
    // got past it. The block closes the file before the claim.
    QFile stale(platform::InstanceSocketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  platform::SingleInstance instance;
  EXPECT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
}

TEST_F(SingleInstanceTest, ASecondStartBringsTheFirstToTheFrontAndEnds) {
  platform::SingleInstance first;
  int shows = 0;
  first.SetShowHandler([&shows] { ++shows; });
  ASSERT_EQ(first.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);

  // The wait below goes through qWaitFor because it keeps this thread's events running;
  // waitForFinished would block them while the second process waits for its answer.
  QProcess second;
  second.start(NUMORA_EXECUTABLE, {});
  ASSERT_TRUE(second.waitForStarted());
  // The first calculator answers while the second one waits for it.
  EXPECT_TRUE(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, 10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  // The exit code alone would not show that the first calculator was asked; the count shows it
  // was, and just once.
  EXPECT_EQ(shows, 1);
}

TEST_F(SingleInstanceTest, AFileNameOver261CharactersEndsTheStart) {
  QProcess calculator;
  calculator.start(NUMORA_EXECUTABLE, {QString(262, 'x')});
  ASSERT_TRUE(calculator.waitForStarted());
  const bool ended =
      QTest::qWaitFor([&calculator] { return calculator.state() == QProcess::NotRunning; }, 10000);
  // A calculator that accepted the name would keep running. It is ended here, before the checks,
  // so that no process outlives a failed test.
  if (!ended) {
    calculator.kill();
    calculator.waitForFinished();
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(calculator.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(calculator.exitCode(), 0);
}

TEST_F(SingleInstanceTest, TheConverterLearnsWhetherAnIdIsTheMainWindow) {
  platform::SingleInstance instance;
  instance.SetMainWindowTest([](quint64 id) { return id == 77; });
  ASSERT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  QByteArray yes, no;
  // AskCalculator holds its caller until a reply or its time limit, so it runs on a second thread
  // while this one handles events.
  std::thread converter([&] {
    yes = platform::AskCalculator("IS-MAIN-WINDOW 77");
    no = platform::AskCalculator("IS-MAIN-WINDOW 78");
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return !no.isEmpty(); }, 5000));
  converter.join();
  EXPECT_EQ(yes, "YES");
  EXPECT_EQ(no, "NO");
}

// A plain socket on the calculator's path: connected to it, or bound there and listening.
int RawSocket(bool listening) {
  sockaddr_un address{};
  if (!platform::SocketAddress(platform::InstanceSocketPath(), address)) return -1;
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const auto* where = reinterpret_cast<const sockaddr*>(&address);
  // With a backlog of 4 the kernel completes a connection that nobody accepts, so a client gets in
  // and then waits for a reply.
  const bool ready =
      listening ? bind(descriptor, where, sizeof address) == 0 && listen(descriptor, 4) == 0
                : connect(descriptor, where, sizeof address) == 0;
  if (ready) return descriptor;
  close(descriptor);
  return -1;
}

TEST_F(SingleInstanceTest, ACalculatorThatNeverAnswersHoldsNoStart) {
  // It takes connections into its queue and never reads them.
  const int silent = RawSocket(true);
  ASSERT_GE(silent, 0);
  QElapsedTimer clock;
  clock.start();
  // An empty reply means no answer came within the 200 ms given; the 2000 ms bound leaves room for
  // a slow machine.
  EXPECT_EQ(platform::AskCalculator("IS-MAIN-WINDOW 77", 200), QByteArray());
  EXPECT_LT(clock.elapsed(), 2000);
  // A second start gives up asking and serves the socket itself.
  platform::SingleInstance instance;
  // The silent listener is still open here, so the path is taken over from a live socket. The
  // clock was not restarted: the 5000 ms cover the question above as well.
  EXPECT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  EXPECT_LT(clock.elapsed(), 5000);
  close(silent);
}

TEST_F(SingleInstanceTest, PeersThatSayNothingOrTooMuchDoNotStopTheAnswers) {
  platform::SingleInstance instance;
  instance.SetMainWindowTest([](quint64 id) { return id == 77; });
  ASSERT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  // Both peers connect before the converter asks, so its question comes while they are already
  // there.
  const int silent = RawSocket(false);
  const int flooding = RawSocket(false);
  ASSERT_GE(silent, 0);
  ASSERT_GE(flooding, 0);
  // One byte more than kMaxLine and no line end, so it can never count as a complete line.
  const QByteArray noLineEnd(platform::kMaxLine + 1, '7');
  ASSERT_EQ(write(flooding, noLineEnd.constData(), noLineEnd.size()), noLineEnd.size());
  QByteArray yes;
  // Written by the converter thread and polled by this one, hence atomic; the reply itself is read
  // only after the join.
  std::atomic<bool> answered = false;
  std::thread converter([&] {
    yes = platform::AskCalculator("IS-MAIN-WINDOW 77");
    answered = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answered.load(); }, 5000));
  converter.join();
  EXPECT_EQ(yes, "YES");
  char byte = 0;  // the flood is closed without a word
  // recv returns 0 once the other end has closed. While the connection is open and quiet,
  // MSG_DONTWAIT makes it return -1 at once and the wait goes on.
  EXPECT_TRUE(QTest::qWaitFor([&] { return recv(flooding, &byte, 1, MSG_DONTWAIT) == 0; }, 5000));
  close(silent);
  close(flooding);
}

TEST_F(SingleInstanceTest, TheEndedCalculatorsSocketFileGoesWithIt) {
  const QString path = platform::InstanceSocketPath();
  {
    platform::SingleInstance instance;
    ASSERT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
    // Without this check the last one would also pass if no file had ever been made.
    EXPECT_TRUE(QFileInfo::exists(path));
  }
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace numora

namespace numora {
namespace {

TEST(CommandLine, AStateFileNamedOnTheCommandLineIsOpened) {
  QTemporaryDir dir;
  const QByteArray path = (dir.path() + "/saved.fin").toLocal8Bit();
  Engine saved;
  saved.machine.reg[3] = 42;
  saved.machine.x = 7;
  int reason = 0;
  ASSERT_TRUE(SaveStateFile(saved, path.constData(), reason)) << reason;

  Engine engine;
  // The same engine goes through all three calls, so register 3 staying 0 shows that the first two
  // loaded nothing.
  OpenCommandLineStateFile(engine, {"numora"});
  EXPECT_EQ(engine.machine.reg[3], 0);
  OpenCommandLineStateFile(engine, {"numora", QString(300, 'x')});  // too long: not a name
  EXPECT_EQ(engine.machine.reg[3], 0);
  OpenCommandLineStateFile(engine, {"numora", QString::fromLocal8Bit(path)});
  EXPECT_EQ(engine.machine.reg[3], 42);
  EXPECT_EQ(engine.machine.x, 7);
}

// "--" ends the options: a file whose name starts with '-' still opens.
TEST(CommandLine, AFileNamedLikeAnOptionOpensAfterTheEndOfOptions) {
  QTemporaryDir dir;
  // The name must begin with '-', which a full path cannot, so the file is saved and opened
  // relative to this folder.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  Engine saved;
  saved.machine.reg[3] = 42;
  int reason = 0;
  ASSERT_TRUE(SaveStateFile(saved, "-x.fin", reason)) << reason;
  Engine engine;
  OpenCommandLineStateFile(engine, {"numora", "--", "-x.fin"});
  // Leaves the folder before QTemporaryDir removes it, and only after the relative name was
  // opened.
  QDir::setCurrent(QDir::tempPath());
  EXPECT_EQ(engine.machine.reg[3], 42);
}

TEST(CommandLine, ANameOfExactly261CharactersIsOpenedAndOneMoreEndsTheStart) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  ASSERT_LT(folder.size(), 261 - 8);
  // Pads the path to the limit: a folder of 20 characters gets 261 - 20 - 4 = 237 letters, and
  // ".fin" brings it to 261.
  const QString name = folder + QString(261 - folder.size() - 4, 'n') + ".fin";
  ASSERT_EQ(name.toLocal8Bit().size(), 261);
  Engine saved;
  saved.machine.reg[5] = 261;
  int reason = 0;
  ASSERT_TRUE(SaveStateFile(saved, name.toLocal8Bit().constData(), reason)) << reason;

  EXPECT_TRUE(CommandLineFits({"numora"}));
  EXPECT_TRUE(CommandLineFits({"numora", name}));
  EXPECT_FALSE(CommandLineFits({"numora", name + "x"}));
  Engine engine;
  OpenCommandLineStateFile(engine, {"numora", name});
  EXPECT_EQ(engine.machine.reg[5], 261);
}

}  // namespace
}  // namespace numora
