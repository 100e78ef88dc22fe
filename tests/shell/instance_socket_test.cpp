// The calculator's local socket trusts only its own user: the folders it lives in must be
// the user's own with mode 0700, and a peer of another user is neither believed nor answered.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>

#include "platform/instance_socket.h"
#include "platform/single_instance.h"

namespace numora {
namespace {

// Checks the choice of socket path, the claim on it and the client's request against real folders,
// links, files and child processes under a temporary folder. The fixture points the environment
// there, so a test must prepare its folders before it asks for the path or makes a claim. A table
// of folder states covers the path alone; the other tests drive SingleInstance and AskCalculator.
// Where another user is needed, the test must run as root, and is skipped otherwise: it either
// gives a folder away or forks a child that drops to kStranger.
constexpr uid_t kStranger = 65534;  // nobody

// Points XDG_RUNTIME_DIR and TMPDIR at folders of the test, or unsets the first.
class SocketPlace : public ::testing::Test {
 protected:
  // The environment belongs to the whole process, so the old values are kept for TearDown. A test
  // that sets no runtime folder itself leaves only the one under TMPDIR to be found.
  void SetUp() override {
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    qunsetenv("XDG_RUNTIME_DIR");
  }
  void TearDown() override {
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    // qgetenv gives an empty array for an unset variable, so an empty value here means TMPDIR has
    // to be removed again.
    if (savedTmp.isEmpty())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", savedTmp);
  }
  // Ends in the user's number, such as /numora-1000 for uid 1000. It must match the name
  // InstanceSocketPath looks for under TMPDIR, or the cases would prepare one folder and test
  // another. It only builds the name and creates nothing.
  QString Fallback() const { return tmp.path() + QString("/numora-%1").arg(getuid()); }
  static QByteArray Bytes(const QString& path) { return QFile::encodeName(path); }

  QTemporaryDir tmp;
  QByteArray savedRuntime, savedTmp;
};

struct PlaceCase {
  const char* name;
  // True where prepare calls chown to another user, which an ordinary user may not do.
  bool needsRoot;
  // Prepares the runtime folder (empty: none) and the temporary folder; returns the runtime.
  std::function<QString(const QString& runtime, const QString& fallback)> prepare;
  // The folder the socket path must lie in; kNone means that both are refused and the path is
  // empty.
  enum { kRuntime, kFallback, kNone } expected;
};

class SocketPlaceCase : public SocketPlace, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SocketPlaceCase, OnlyAFolderOfTheUserWithMode0700) {
  if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "needs root to give folders away";
  const QString runtime = tmp.path() + "/runtime";
  // Made in every case, even when the variable stays unset, so NoRuntimeFolder also shows that the
  // folder is not picked up merely because it exists.
  ASSERT_EQ(mkdir(Bytes(runtime).constData(), 0700), 0);
  const QString used = GetParam().prepare(runtime, Fallback());
  if (!used.isEmpty()) qputenv("XDG_RUNTIME_DIR", Bytes(used));
  const QString path = platform::InstanceSocketPath();
  switch (GetParam().expected) {
    case PlaceCase::kRuntime:
      EXPECT_EQ(path, runtime + "/numora.sock");
      break;
    case PlaceCase::kFallback:
      EXPECT_EQ(path, Fallback() + "/numora.sock");
      break;
    case PlaceCase::kNone:
      EXPECT_EQ(path, QString()) << "never a shared name";
      break;
  }
}

int Mode(const QString& path, mode_t mode) {
  return chmod(QFile::encodeName(path).constData(), mode);
}
int Owner(const QString& path, uid_t uid) {
  return chown(QFile::encodeName(path).constData(), uid, uid);
}
// mkdir's mode is cut by the umask: with 022, a wanted 0777 would come out as 0755. The chmod sets
// the exact mode. The result is 0 only if both calls succeed, and a failed mkdir skips the chmod.
int Folder(const QString& path, mode_t mode) {
  return mkdir(QFile::encodeName(path).constData(), mode) || Mode(path, mode);
}

// Cases that spoil the runtime folder expect the fallback. Cases that spoil the fallback return an
// empty runtime, so no other folder can stand in and hide a wrong acceptance.
INSTANTIATE_TEST_SUITE_P(
    Folders, SocketPlaceCase,
    ::testing::Values(PlaceCase{"PrivateRuntimeFolder", false,
                                [](const QString& runtime, const QString&) { return runtime; },
                                PlaceCase::kRuntime},
                      PlaceCase{"RuntimeFolderOpenToOthers", false,
                                [](const QString& runtime, const QString&) {
                                  // 0755 gives others no right to write, yet any mode but 0700 has
                                  // to be refused.
                                  Mode(runtime, 0755);
                                  return runtime;
                                },
                                PlaceCase::kFallback},
                      PlaceCase{"RuntimeFolderOfAStranger", true,
                                [](const QString& runtime, const QString&) {
                                  Owner(runtime, kStranger);
                                  return runtime;
                                },
                                PlaceCase::kFallback},
                      PlaceCase{"NoRuntimeFolder", false,
                                [](const QString&, const QString&) { return QString(); },
                                PlaceCase::kFallback},
                      PlaceCase{"FallbackNameTakenByAStranger", true,
                                [](const QString&, const QString& fallback) {
                                  // The mode is left at 0700, so the owner is the one thing wrong
                                  // with this folder.
                                  Folder(fallback, 0700);
                                  Owner(fallback, kStranger);
                                  return QString();
                                },
                                PlaceCase::kNone},
                      PlaceCase{"FallbackFolderOpenToOthers", false,
                                [](const QString&, const QString& fallback) {
                                  // The user owns this folder and could tighten its mode, but the
                                  // expected result is a refusal.
                                  Folder(fallback, 0777);
                                  return QString();
                                },
                                PlaceCase::kNone},
                      PlaceCase{"FallbackNameIsALink", false,
                                [](const QString& runtime, const QString& fallback) {
                                  // The link leads to a folder of the user with mode 0700, so a
                                  // check that followed it would accept the place. The case passes
                                  // only if the link itself is looked at.
                                  symlink(QFile::encodeName(runtime).constData(),
                                          QFile::encodeName(fallback).constData());
                                  return QString();
                                },
                                PlaceCase::kNone},
                      PlaceCase{"FallbackNameIsAFile", false,
                                [](const QString&, const QString& fallback) {
                                  // The unnamed QFile creates an empty file and closes it at the
                                  // end of the statement.
                                  QFile(fallback).open(QIODevice::WriteOnly);
                                  return QString();
                                },
                                PlaceCase::kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocketPlace, WithoutASafePlaceTheCalculatorRunsAlone) {
  ASSERT_EQ(Folder(Fallback(), 0777), 0);
  platform::SingleInstance instance;
  EXPECT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Failed);
  EXPECT_EQ(platform::AskCalculator("SHOW", 200), QByteArray());
}

// A child that becomes another user, as root can make one.
pid_t StartAsStranger(const std::function<int()>& body) {
  // The child ends through _exit with the body's result as its status, so it runs none of the test
  // process's destructors, such as the one that deletes the temporary folder. The body must change
  // the user itself; until then it has the rights of the parent.
  const pid_t child = fork();
  if (child == 0) _exit(body());
  return child;
}

bool StrangerEnds(pid_t child, int& status) {
  // Polls instead of blocking, since qWaitFor handles Qt events between polls and the instance in
  // this process can work while the child runs.
  const bool ended =
      QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 5000);
  if (!ended) {
    kill(child, SIGKILL);
    // Reaps the killed child so that no zombie stays behind; status then tells of the signal, not
    // of an exit code.
    waitpid(child, &status, 0);
  }
  return ended;
}

sockaddr_un Address(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copies at most one byte less than the zeroed field holds, so the path stays null-terminated; a
  // longer path would be cut and must not be passed.
  std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
  return address;
}

TEST_F(SocketPlace, AStrangersOkIsNotBelieved) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
  const QString runtime = tmp.path() + "/runtime";
  ASSERT_EQ(Folder(runtime, 0700), 0);
  qputenv("XDG_RUNTIME_DIR", Bytes(runtime));
  const QByteArray path = Bytes(platform::InstanceSocketPath());
  // The stranger's socket sits where the calculator's would (bound before the user change,
  // listening after it, so the peer credentials are the stranger's) and answers "OK".
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t stranger = StartAsStranger([&] {
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path);
    // Needs the rights from before the user change, because the runtime folder has mode 0700 and
    // the stranger could not create a file in it.
    if (bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 3;
    // The group goes first: once the user is no longer root, the process may not change its group.
    if (setresgid(kStranger, kStranger, kStranger) != 0) return 4;
    if (setresuid(kStranger, kStranger, kStranger) != 0) return 4;
    if (listen(server, 4) != 0) return 5;
    // Sent only after listen has succeeded, so the parent, which waits for this byte, does not
    // connect too early.
    if (write(ready[1], "r", 1) != 1) return 6;
    for (;;) {
      const int client = accept(server, nullptr, nullptr);
      if (client < 0) return 7;
      if (write(client, "OK\n", 3) != 3) return 8;
      close(client);
    }
  });
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_EQ(platform::AskCalculator("SHOW", 500), QByteArray());
  platform::SingleInstance instance;
  // Serving shows that a stranger's socket on the path does not count as a running calculator,
  // even though it answers.
  EXPECT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  kill(stranger, SIGKILL);
  int status = 0;
  waitpid(stranger, &status, 0);
  close(ready[0]);
  close(ready[1]);
}

TEST_F(SocketPlace, AStrangerGetsNoAnswer) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
  const QString runtime = tmp.path() + "/runtime";
  ASSERT_EQ(Folder(runtime, 0700), 0);
  qputenv("XDG_RUNTIME_DIR", Bytes(runtime));
  platform::SingleInstance instance;
  int shows = 0;
  instance.SetShowHandler([&shows] { ++shows; });
  ASSERT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  // Must be asked for before the modes below change: at 0711 the runtime folder would be refused
  // and the path would be another one.
  const QByteArray path = Bytes(platform::InstanceSocketPath());
  // Let the stranger reach the socket file, as a careless folder mode would.
  ASSERT_EQ(Mode(tmp.path(), 0711), 0);
  // The execute bit lets others pass through the folder to a known name without listing it.
  ASSERT_EQ(Mode(runtime, 0711), 0);
  ASSERT_EQ(Mode(QString::fromLocal8Bit(path), 0777), 0);
  const pid_t stranger = StartAsStranger([&] {
    if (setresgid(kStranger, kStranger, kStranger) != 0) return 4;
    if (setresuid(kStranger, kStranger, kStranger) != 0) return 4;
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path);
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 5;
    if (write(client, "SHOW\n", 5) != 5) return 6;
    // Any reply byte makes the exit status 1. End of file and a read error, such as a reset
    // connection, both give 0, while 4 to 6 name the step that failed earlier.
    char reply[8] = {};
    return read(client, reply, sizeof reply) > 0 ? 1 : 0;  // 0: closed without a word
  });
  int status = 0;
  ASSERT_TRUE(StrangerEnds(stranger, status));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The silence alone would not show that the request was dropped; the handler must not have run
  // either.
  EXPECT_EQ(shows, 0);
}

}  // namespace
}  // namespace numora
