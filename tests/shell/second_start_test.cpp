// A second start against a running calculator, with real processes: the calculator that
// holds the lock keeps its socket whatever happens to it, a file opened from the file
// manager reaches it, idle peers cannot take its descriptors, and a signal's save never
// waits for a box.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "engine/state_file.h"
#include "platform/instance_socket.h"
#include "platform/single_instance.h"

namespace numora {
namespace {

using platform::SingleInstance;

// A fresh runtime and configuration folder per case, for this process and its children.
class SecondStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid() && config.isValid());
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  }
  void TearDown() override {
    for (QProcess* p : processes) {
      // An ended process has no id: 0 would signal the whole process group.
      if (const pid_t pid = Pid(*p); pid > 0) kill(pid, SIGCONT);
      p->kill();
      p->waitForFinished();
      delete p;
    }
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
  }

  QProcess& Start(const QStringList& arguments = {}) {
    auto* process = new QProcess;
    processes.push_back(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_CONFIG_HOME", config.path());
    process->setProcessEnvironment(env);
    process->start(NUMORA_EXECUTABLE, arguments);
    EXPECT_TRUE(process->waitForStarted());
    return *process;
  }
  // True once the calculator answers on its socket.
  static bool Answering(int milliseconds = 10000) {
    return QTest::qWaitFor([] { return platform::AskCalculator("IS-MAIN-WINDOW 0", 200) == "NO"; },
                           milliseconds);
  }
  static bool Ends(QProcess& process, int milliseconds) {
    return QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, milliseconds);
  }
  static pid_t Pid(QProcess& process) { return static_cast<pid_t>(process.processId()); }

  QString AutomaticState() const { return config.path() + "/numora/NUMORA.FIN"; }
  // X of a state file, or -1 when it cannot be read.
  static Real XOf(const QString& path) {
    Engine engine;
    int error = 0;
    if (!LoadStateFile(engine, QFile::encodeName(path).constData(), error)) return -1;
    return engine.machine.x;
  }
  QString StateFileWithX(Real x, const QString& name = "typed.fin") {
    const QString path = config.path() + "/" + name;
    Engine engine;
    engine.machine.x = x;
    int reason = 0;
    EXPECT_TRUE(SaveStateFile(engine, QFile::encodeName(path).constData(), reason)) << reason;
    return path;
  }

  QTemporaryDir runtime, config;
  QByteArray savedRuntime;
  std::vector<QProcess*> processes;
};

// Printing is loaded on the first print: a calculator that is up has not loaded Qt's print
// support, which most runs never use.
using StartedCalculator = SecondStart;
TEST_F(StartedCalculator, HasNotLoadedThePrintSupport) {
  QProcess& calculator = Start();
  ASSERT_TRUE(Answering());
  QFile maps(QStringLiteral("/proc/%1/maps").arg(Pid(calculator)));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_NE(mapped.indexOf("libQt6Widgets"), -1);
  EXPECT_EQ(mapped.indexOf("libQt6PrintSupport"), -1);
}

// What was lost before: a start that got no answer within a second removed the socket of a
// calculator that was only stopped, ran a second one, and the last to end won NUMORA.FIN.
TEST_F(SecondStart, TwoStartsAgainstAStoppedCalculatorLeaveOneAndLoseNothing) {
  QProcess& first = Start();
  ASSERT_TRUE(Answering());
  const QString socket = platform::InstanceSocketPath();
  ASSERT_EQ(platform::AskCalculator(platform::OpenRequest(StateFileWithX(999))), "OK");
  ASSERT_EQ(kill(Pid(first), SIGSTOP), 0);

  QProcess& second = Start();
  QProcess& third = Start();
  EXPECT_TRUE(Ends(second, 20000));
  EXPECT_TRUE(Ends(third, 20000));
  for (QProcess* start : {&second, &third}) {
    EXPECT_EQ(start->exitCode(), 1);
    EXPECT_NE(start->readAllStandardError().indexOf("busy"), -1);
  }
  EXPECT_TRUE(QFileInfo::exists(socket));

  ASSERT_EQ(kill(Pid(first), SIGCONT), 0);
  EXPECT_TRUE(Answering());
  ASSERT_EQ(kill(Pid(first), SIGTERM), 0);
  ASSERT_TRUE(Ends(first, 10000));
  EXPECT_EQ(XOf(AutomaticState()), 999);
}

// The lock, not an answer, says whether a calculator lives.
TEST_F(SecondStart, ASocketIsTakenOverOnlyWhenNoProcessHoldsTheLock) {
  // A silent listener on the socket, and a process that holds the lock.
  sockaddr_un address{};
  ASSERT_TRUE(platform::SocketAddress(platform::InstanceSocketPath(), address));
  const int silent = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(silent, 4), 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const int lock =
        open(QFile::encodeName(platform::InstanceLockPath()).constData(), O_RDWR | O_CREAT, 0600);
    if (lock < 0 || flock(lock, LOCK_EX) != 0 || write(ready[1], "r", 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  {
    SingleInstance instance;
    EXPECT_EQ(instance.ClaimOrActivate(platform::kShowCommand, 300), SingleInstance::Claim::Busy);
    EXPECT_TRUE(QFileInfo::exists(platform::InstanceSocketPath()));
  }
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  SingleInstance instance;
  EXPECT_EQ(instance.ClaimOrActivate(platform::kShowCommand, 300), SingleInstance::Claim::Serving);
  close(silent);
  close(ready[0]);
  close(ready[1]);
}

// A double-click in the file manager starts the calculator with the file: the running one
// opens it, and the start ends at once.
TEST_F(SecondStart, AFileOpenedWhileTheCalculatorRunsIsHandedToIt) {
  QProcess& first = Start();
  ASSERT_TRUE(Answering());
  // Relative to the second start's own folder, which the first does not share.
  const QString file = StateFileWithX(4321, "from file manager.fin");
  QProcess& second = *new QProcess;
  processes.push_back(&second);
  second.setProcessEnvironment(first.processEnvironment());
  second.setWorkingDirectory(config.path());
  second.start(NUMORA_EXECUTABLE, {QFileInfo(file).fileName()});
  ASSERT_TRUE(Ends(second, 10000));
  EXPECT_EQ(second.exitCode(), 0);
  ASSERT_EQ(kill(Pid(first), SIGTERM), 0);
  ASSERT_TRUE(Ends(first, 10000));
  EXPECT_EQ(XOf(AutomaticState()), 4321);
}

TEST(OpenRequest, CarriesAnyNameOnOneLineAndRefusesOverlongPaths) {
  SingleInstance instance;
  QString opened;
  instance.SetOpenHandler([&opened](const QString& path) { opened = path; });
  const QString odd = "/tmp/a b\n%c.fin";
  const QByteArray request = platform::OpenRequest(odd);
  EXPECT_FALSE(request.contains('\n'));
  EXPECT_EQ(instance.Answer(request), "OK");
  EXPECT_EQ(opened, odd);
  EXPECT_EQ(platform::OpenRequest("/" + QString(platform::kMaxOpenPath, 'x')), QByteArray());
  opened.clear();
  EXPECT_EQ(instance.Answer("OPEN relative.fin"), "NO");
  EXPECT_EQ(instance.Answer("OPEN /a%00b"), "NO");
  EXPECT_TRUE(opened.isEmpty());
}

int OpenDescriptors(pid_t pid) {
  return static_cast<int>(
      QDir(QString("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

// 1,200 idle connections of the user once took every descriptor: the calculator spun and
// its autosave failed. Now it serves a handful at a time and drops the silent ones.
TEST_F(SecondStart, IdleConnectionsNeitherTakeTheDescriptorsNorStopTheAutosave) {
  QProcess& calculator = Start();
  ASSERT_TRUE(Answering());
  const QByteArray socketPath = QFile::encodeName(platform::InstanceSocketPath());
  int done[2];
  ASSERT_EQ(pipe(done), 0);
  const pid_t idler = fork();
  if (idler == 0) {
    close(done[1]);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_NOFILE, &limit);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    // 1,200 connections, each left silent (a full queue is tried again for a while).
    for (int made = 0, tries = 0; made < 1200 && tries < 20000; ++tries) {
      const int c = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (connect(c, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        ++made;
      } else {
        close(c);
        usleep(100);
      }
    }
    char byte;
    [[maybe_unused]] const ssize_t n = read(done[0], &byte, 1);  // holds them until told
    _exit(0);
  }
  close(done[0]);
  QTest::qWait(1000);
  EXPECT_LT(OpenDescriptors(Pid(calculator)), 100);
  // A change made meanwhile is saved by the autosave.
  EXPECT_EQ(platform::AskCalculator(platform::OpenRequest(StateFileWithX(1200)), 10000), "OK");
  EXPECT_TRUE(QTest::qWaitFor([&] { return XOf(AutomaticState()) == 1200; }, 15000));
  EXPECT_LT(OpenDescriptors(Pid(calculator)), 100);
  close(done[1]);
  waitpid(idler, nullptr, 0);
}

// A save asked for by a signal cannot ask anyone: a failure is told on standard error and
// the process ends.
TEST_F(SecondStart, ASignalsFailedSaveIsReportedAndTheProcessEnds) {
  // The configuration folder cannot be made: its name is taken by a file.
  QFile blocker(config.path() + "/numora");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  for (const int signal : {SIGTERM, SIGINT}) {
    QProcess& calculator = Start();
    ASSERT_TRUE(Answering());
    ASSERT_EQ(platform::AskCalculator(platform::OpenRequest(StateFileWithX(7))), "OK");
    QTest::qWait(200);
    ASSERT_EQ(kill(Pid(calculator), signal), 0);
    EXPECT_TRUE(Ends(calculator, 10000)) << "signal " << signal;
    EXPECT_NE(calculator.readAllStandardError().indexOf("NUMORA.FIN"), -1) << "signal " << signal;
  }
}

}  // namespace
}  // namespace numora
