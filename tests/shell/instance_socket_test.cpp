// The calculator's local socket trusts only its own user: the folders it lives in must be
// the user's own with mode 0700, and a peer of another user is neither believed nor answered.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/instance_socket.h"
#include "platform/single_instance.h"

namespace numora {
namespace {

// Checks where the calculator puts its socket and whom it talks to through it. The fixture moves
// the environment into a temporary folder, so that each test can prepare good and bad folders and
// see which one the path falls in. The parametrised cases walk through the fallbacks; the later
// tests claim the socket and ask through it. Tests with a second user fork a child that gives up
// root, so they are skipped without root. Such a child reports by exit code or pipe, because a
// failed expectation inside it would not reach the parent.
constexpr uid_t kStranger = 65534;  // nobody

// Points XDG_STATE_HOME, HOME and TMPDIR at folders of the test, and unsets XDG_RUNTIME_DIR.
class SocketPlace : public ::testing::Test {
 protected:
  // The old values are saved before the first change, in the order of kVariables, because TearDown
  // pairs them by index. The temporary folder is a member and so already exists, made under the
  // original TMPDIR.
  void SetUp() override {
    for (const char* name : kVariables) saved.push_back(qgetenv(name));
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", (tmp.path() + "/state").toLocal8Bit());
    qputenv("HOME", (tmp.path() + "/home").toLocal8Bit());
    qunsetenv("XDG_RUNTIME_DIR");
  }
  void TearDown() override {
    for (size_t k = 0; k < std::size(kVariables); ++k) {
      // qgetenv gives an empty value for an unset variable too, so a variable that was set but
      // empty comes back unset.
      if (saved[k].isEmpty())
        qunsetenv(kVariables[k]);
      else
        qputenv(kVariables[k], saved[k]);
    }
  }
  // The user's own folder (under XDG_STATE_HOME) and the shared one of the temporary folder.
  QString Own() const { return tmp.path() + "/state/numora"; }
  // The name carries the user's number: user 1000 gets "numora-1000". It has to match the name the
  // calculator builds, or the cases would prepare the wrong folder.
  QString Shared() const { return tmp.path() + QString("/numora-%1").arg(getuid()); }
  static QByteArray Bytes(const QString& path) { return QFile::encodeName(path); }

  static constexpr const char* kVariables[] = {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_STATE_HOME",
                                               "HOME"};
  QTemporaryDir tmp;
  std::vector<QByteArray> saved;
};

// One row of the table: how to spoil or prepare the folders, and which folder must then hold the
// socket.
struct PlaceCase {
  const char* name;
  // Set where the case hands a folder to another user, which only root may do.
  bool needsRoot;
  // Prepares the folders; returns the runtime folder to use (empty: none).
  std::function<QString(const QString& runtime, const QString& own, const QString& shared)> prepare;
  // The cases show the order of choice: the runtime folder, the user's own folder, the shared
  // name, and then no path. kCache is where the user's own folder lies when XDG_STATE_HOME is
  // unset.
  enum { kRuntime, kOwn, kCache, kShared, kNone } expected;
};

// Joins the environment of SocketPlace with the table's rows; TEST_P needs both in one class.
class SocketPlaceCase : public SocketPlace, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SocketPlaceCase, OnlyAFolderOfTheUserWithMode0700) {
  if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "needs root to give folders away";
  const QString runtime = tmp.path() + "/runtime";
  // The runtime folder starts out acceptable, so what a case changes is the only reason for its
  // refusal.
  ASSERT_EQ(mkdir(Bytes(runtime).constData(), 0700), 0);
  // The preparation may change folders and the environment, so it must run before the path is
  // asked for. An empty result leaves XDG_RUNTIME_DIR unset, as SetUp left it.
  const QString used = GetParam().prepare(runtime, Own(), Shared());
  if (!used.isEmpty()) qputenv("XDG_RUNTIME_DIR", Bytes(used));
  const QString path = platform::InstanceSocketPath();
  switch (GetParam().expected) {
    case PlaceCase::kRuntime:
      EXPECT_EQ(path, runtime + "/numora.sock");
      break;
    case PlaceCase::kOwn:
      EXPECT_EQ(path, Own() + "/numora.sock");
      break;
    case PlaceCase::kCache:
      EXPECT_EQ(path, tmp.path() + "/home/.cache/numora/numora.sock");
      break;
    case PlaceCase::kShared:
      EXPECT_EQ(path, Shared() + "/numora.sock");
      break;
    case PlaceCase::kNone:
      EXPECT_EQ(path, QString()) << "never a shared name";
      break;
  }
  if (!path.isEmpty()) {
    EXPECT_EQ(platform::InstanceLockPath(), QFileInfo(path).path() + "/numora.lock");
    // Qt writes permissions as hexadecimal digits, not octal ones: 0x0070 is the group and 0x0007
    // the others. A folder of mode 0755 would give 0x0055 here, and 0700 gives 0.
    EXPECT_EQ(QFileInfo(QFileInfo(path).path()).permissions() & 0x0077, 0) << "mode 0700";
  }
}

int Mode(const QString& path, mode_t mode) {
  return chmod(QFile::encodeName(path).constData(), mode);
}
// Sets the group to the same number as the user. Returns 0 on success, as chown does.
int Owner(const QString& path, uid_t uid) {
  return chown(QFile::encodeName(path).constData(), uid, uid);
}
// mkdir takes the bits of the umask away, so 0777 could become 0755; the chmod after it sets the
// exact mode. Returns 0 only when both succeed, which includes that the folder did not exist
// before.
int Folder(const QString& path, mode_t mode) {
  QDir().mkpath(QFileInfo(path).path());
  return mkdir(QFile::encodeName(path).constData(), mode) || Mode(path, mode);
}
// Puts a plain file where a folder is expected, so that no folder can be made under that name.
void File(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile(path).open(QIODevice::WriteOnly);
}
using Prepare = std::function<QString(const QString&, const QString&, const QString&)>;
// Wraps a change to the runtime folder as a case's preparation and returns the folder, so that the
// test sets XDG_RUNTIME_DIR to it.
Prepare Runtime(std::function<void(const QString&)> change) {
  return [change](const QString& runtime, const QString&, const QString&) {
    change(runtime);
    return runtime;
  };
}
// No runtime folder; the own and the shared folder as made.
Prepare Fallbacks(std::function<void(const QString& own, const QString& shared)> make) {
  return [make](const QString&, const QString& own, const QString& shared) {
    make(own, shared);
    return QString();
  };
}

// Each row spoils one or more places and names the next one that must be used. The last argument
// turns the row's name into the test's name, so names may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Folders, SocketPlaceCase,
    ::testing::Values(
        PlaceCase{"PrivateRuntimeFolder", false, Runtime([](const QString&) {}),
                  PlaceCase::kRuntime},
        PlaceCase{"RuntimeFolderOpenToOthers", false,
                  Runtime([](const QString& runtime) { Mode(runtime, 0755); }), PlaceCase::kOwn},
        PlaceCase{"RuntimeFolderOfAStranger", true,
                  Runtime([](const QString& runtime) { Owner(runtime, kStranger); }),
                  PlaceCase::kOwn},
        PlaceCase{"NoRuntimeFolder", false, Fallbacks([](const QString&, const QString&) {}),
                  PlaceCase::kOwn},
        PlaceCase{"WithoutStateHomeTheCacheFolder", false,
                  Fallbacks([](const QString&, const QString&) { qunsetenv("XDG_STATE_HOME"); }),
                  PlaceCase::kCache},
        // Another user who makes /tmp/numora-<uid> first no longer switches the service off.
        PlaceCase{"SharedNameTakenByAStranger", true,
                  Fallbacks([](const QString&, const QString& shared) {
                    Folder(shared, 0700);
                    // The user's own folder comes before the shared name, so the stranger's folder
                    // there changes nothing.
                    Owner(shared, kStranger);
                  }),
                  PlaceCase::kOwn},
        PlaceCase{"OwnFolderOpenToOthers", false,
                  Fallbacks([](const QString& own, const QString&) { Folder(own, 0777); }),
                  PlaceCase::kShared},
        PlaceCase{"OwnNameIsALink", false, Fallbacks([](const QString& own, const QString& shared) {
                    // The link's target is a private folder of the user, so the link itself is the
                    // only thing to refuse.
                    Folder(shared + "-target", 0700);
                    QDir().mkpath(QFileInfo(own).path());
                    symlink(QFile::encodeName(shared + "-target").constData(),
                            QFile::encodeName(own).constData());
                  }),
                  PlaceCase::kShared},
        PlaceCase{"OwnNameIsAFileAndSharedFolderOpenToOthers", false,
                  Fallbacks([](const QString& own, const QString& shared) {
                    File(own);
                    Folder(shared, 0777);
                  }),
                  PlaceCase::kNone},
        PlaceCase{"OwnFolderOpenAndSharedNameIsALink", false,
                  Fallbacks([](const QString& own, const QString& shared) {
                    Folder(own, 0755);
                    // Both fallbacks are now unusable and there is no runtime folder, so the path
                    // must be empty.
                    symlink("/tmp", QFile::encodeName(shared).constData());
                  }),
                  PlaceCase::kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocketPlace, WithoutASafePlaceTheCalculatorRunsAlone) {
  // With no runtime folder, a file under the own name and a shared folder open to all, no place is
  // left. The claim reports Failed and a question gets an empty answer.
  File(Own());
  ASSERT_EQ(Folder(Shared(), 0777), 0);
  platform::SingleInstance instance;
  EXPECT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Failed);
  EXPECT_EQ(platform::AskCalculator("SHOW", 200), QByteArray());
}

// A child that becomes another user, as root can make one.
pid_t StartAsStranger(const std::function<int()>& body) {
  const pid_t child = fork();
  // _exit ends the child without running the exit handlers and static destructors it copied from
  // the test program, or writing out its buffered output a second time.
  if (child == 0) _exit(body());
  return child;
}

// Polls with WNOHANG inside qWaitFor, so events keep running while the child does: the instance
// under test lives in this process and could not react during a blocking wait. After 5 seconds the
// child is killed and still collected, and the result is false.
bool StrangerEnds(pid_t child, int& status) {
  const bool ended =
      QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 5000);
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  return ended;
}

sockaddr_un Address(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The structure starts zeroed and the last byte is left alone, so the path always ends in a
  // zero; a longer path is cut.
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
  // The parent reads one byte from the pipe before it asks, so that the question cannot come
  // before the stranger listens.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t stranger = StartAsStranger([&] {
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path);
    // Binding comes first because the runtime folder has mode 0700: after the change of user the
    // child could not create the socket in it.
    if (bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 3;
    // The group goes first. Once the user is changed, the process has lost the right to change its
    // group.
    if (setresgid(kStranger, kStranger, kStranger) != 0) return 4;
    if (setresuid(kStranger, kStranger, kStranger) != 0) return 4;
    if (listen(server, 4) != 0) return 5;
    if (write(ready[1], "r", 1) != 1) return 6;
    // Answers again and again, because the question and the claim below may each connect.
    for (;;) {
      const int client = accept(server, nullptr, nullptr);
      if (client < 0) return 7;
      if (write(client, "OK\n", 3) != 3) return 8;
      close(client);
    }
  });
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  // The stranger did write "OK", so the empty answer means that the reply was discarded because of
  // who sent it.
  EXPECT_EQ(platform::AskCalculator("SHOW", 500), QByteArray());
  platform::SingleInstance instance;
  // The stranger's live socket must not pass for a running calculator: the instance takes over the
  // place and serves.
  EXPECT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  // The child's loop has no end of its own, so it is killed and then collected.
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
  // Counts the requests that are carried out; a stranger's SHOW must leave it at 0.
  instance.SetShowHandler([&shows] { ++shows; });
  ASSERT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  const QByteArray path = Bytes(platform::InstanceSocketPath());
  // Let the stranger reach the socket file, as a careless folder mode would.
  ASSERT_EQ(Mode(tmp.path(), 0711), 0);
  // The modes are loosened only after the claim and after the path was read, since a runtime
  // folder of mode 0711 would no longer be chosen. 0711 lets others pass through a folder without
  // listing it.
  ASSERT_EQ(Mode(runtime, 0711), 0);
  ASSERT_EQ(Mode(QString::fromLocal8Bit(path), 0777), 0);
  const pid_t stranger = StartAsStranger([&] {
    if (setresgid(kStranger, kStranger, kStranger) != 0) return 4;
    if (setresuid(kStranger, kStranger, kStranger) != 0) return 4;
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path);
    // A failed connection ends with 5 and fails the test, so the refusal must come from the
    // calculator and not from the file modes.
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 5;
    if (write(client, "SHOW\n", 5) != 5) return 6;
    char reply[8] = {};
    return read(client, reply, sizeof reply) > 0 ? 1 : 0;  // 0: closed without a word
  });
  int status = 0;
  // The wait runs the event loop, in which the calculator can notice the connection and close it.
  ASSERT_TRUE(StrangerEnds(stranger, status));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(shows, 0);
}

}  // namespace
}  // namespace numora
