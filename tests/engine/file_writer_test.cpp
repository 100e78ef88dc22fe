// The one writer every save goes through: what exists and is no regular file is never
// replaced (FIFOs and devices are written through, folders and sockets refused), and a full
// disk at any step leaves the older file byte for byte; the headless mode's output errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "base/atomic_file.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"
#include "windows/core/schedule_sheet.h"
#include "windows/core/spreadsheet.h"

namespace numora {
namespace {

// Runs WriteFileAtomically and WriteXlsx against real FIFOs, sockets, folders and devices and
// against a simulated full disk, checking the reported error and that what stood at the path is
// still there. The fixture makes a fresh folder under /tmp for each test and removes it
// afterwards. FifoReader plays the other end of a pipe on its own thread, and ExpectSameFile
// compares a path with the state recorded before the write. RunCommand drives the built program
// through the shell in the headless tests, which are compiled only when NUMORA_EXECUTABLE is
// defined.
class FileWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/numora-writer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  // The names in the folder, hidden ones (temporaries) included.
  int Entries() const {
    // The shell's exit status says only whether there is exactly one name: the result is 1 for
    // that and 0 for none, two or more.
    return std::system(("test $(ls -A '" + dir_ + "' | wc -l) -eq 1").c_str()) == 0 ? 1 : 0;
  }

  std::string dir_;
};

// Reads the FIFO to its end on a thread of its own, as another program would.
class FifoReader {
 public:
  // With stopAfter at 0 the thread reads to the end; otherwise it closes the FIFO once it has that
  // many bytes. The thread starts in the constructor's body because got_, declared after thread_,
  // must exist before the thread appends to it.
  FifoReader(const std::string& path, size_t stopAfter = 0) {
    thread_ = std::thread([this, path, stopAfter] {
      // This open blocks until a writer opens the FIFO, so on the test's own thread it would never
      // return.
      const int fd = open(path.c_str(), O_RDONLY);
      char buffer[4096];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        got_.append(buffer, static_cast<size_t>(n));
        if (stopAfter != 0 && got_.size() >= stopAfter) break;
      }
      close(fd);
    });
  }
  std::string Take() {
    // got_ has no lock; joining first is what makes it ready to read. Call Take once for each
    // reader: a second join throws, and destroying a thread that was not joined ends the program.
    thread_.join();
    return got_;
  }

 private:
  std::thread thread_;
  std::string got_;
};

void ExpectSameFile(const struct stat& before, const std::string& path) {
  struct stat after;
  ASSERT_EQ(lstat(path.c_str(), &after), 0) << path;
  // A save that renames a temporary over the path would show here as a new inode.
  EXPECT_EQ(after.st_ino, before.st_ino) << path << " was replaced";
  EXPECT_EQ(after.st_mode, before.st_mode) << path;
}

TEST_F(FileWriter, WritesThroughToAFifoAndADeviceWithoutReplacingThem) {
  const std::string fifo = dir_ + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct stat before;
  ASSERT_EQ(lstat(fifo.c_str(), &before), 0);
  const std::string text(300000, 'x');  // more than a pipe holds at once
  // Opening a FIFO for writing succeeds only while a reader has it open.
  FifoReader reader(fifo);
  std::string reason;
  bool written = false;
  // Gives the reader's thread at least a second, 500 pauses of 2 ms, to reach its open.
  for (int attempt = 0; attempt < 500 && !written; ++attempt) {
    written = WriteFileAtomically(fifo, text, reason);
    if (!written) usleep(2000);
  }
  EXPECT_TRUE(written) << reason;
  EXPECT_EQ(reader.Take(), text);
  ExpectSameFile(before, fifo);

  struct stat null;
  ASSERT_EQ(stat("/dev/null", &null), 0);
  EXPECT_TRUE(WriteFileAtomically("/dev/null", "state", reason)) << reason;
  ExpectSameFile(null, "/dev/null");
  const Sheet sheet = {"Plano", {{TextCell("a")}}, -1};
  EXPECT_TRUE(WriteXlsx(sheet, "/dev/null", reason)) << reason;
  ExpectSameFile(null, "/dev/null");
}

TEST_F(FileWriter, RefusesFoldersSocketsAndUnreadFifosAndKeepsThem) {
  const std::string folder = dir_ + "/folder";
  const std::string socketPath = dir_ + "/socket";
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path has a fixed size; copying one byte less than that into the zeroed structure keeps a
  // terminating NUL.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  // Binding creates the socket's name in the folder, which is what the writer then meets.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The socket and the unread FIFO share ENXIO, so the text of the reason has to tell them apart,
  // not the number alone.
  const struct {
    std::string path;
    int error;
    const char* reason;
  } cases[] = {
      {folder, EISDIR, "it is a folder"},
      {socketPath, ENXIO, "it is a socket, not a file"},
      {fifo, ENXIO, "no program reads from the FIFO"},
  };
  for (const auto& c : cases) {
    struct stat before;
    ASSERT_EQ(lstat(c.path.c_str(), &before), 0);
    int error = 0;
    // The two overloads, one giving an errno value and one a sentence, are both tried on the same
    // object.
    EXPECT_FALSE(WriteFileAtomically(c.path, "data", error)) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(c.path, "data", reason));
    EXPECT_EQ(reason, c.reason);
    ExpectSameFile(before, c.path);
  }
  close(listener);
}

TEST_F(FileWriter, AReaderThatLeavesFailsTheSaveButNotTheProgram) {
  const std::string fifo = dir_ + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  FifoReader reader(fifo, 1);
  int error = 0;
  bool written = true;
  for (int attempt = 0; attempt < 500; ++attempt) {
    // 4 << 20 is 4,194,304 bytes, far more than a pipe holds, so the writer is still busy when the
    // reader leaves after its first read. A short text could fit in the pipe whole and succeed.
    written = WriteFileAtomically(fifo, std::string(4 << 20, 'x'), error);
    // ENXIO means that the reader has not opened the FIFO yet, so only that error is worth another
    // attempt.
    if (written || error != ENXIO) break;
    usleep(2000);
  }
  reader.Take();
  EXPECT_FALSE(written);
  // Writing to a pipe without a reader raises SIGPIPE, whose default action ends the process;
  // EPIPE can be returned only when that is kept from happening.
  EXPECT_EQ(error, EPIPE);  // and this process is still here to see it
}

TEST_F(FileWriter, AFullDiskAtAnyStepKeepsTheOlderFileByteForByte) {
  const std::string path = dir_ + "/NUMORA.FIN";
  const std::string old = "older\n\xff contents\n";
  const Sheet sheet = {"Plano", {{TextCell("a")}}, -1};
  const struct {
    const char* name;
    test::FullAt at;
    // The bytes that still fit: with 0 nothing is accepted, while 7 lets a part through, so the
    // writer meets a short write before the error.
    size_t room;
  } cases[] = {
      {"nothing fits", test::FullAt::Write, 0},
      {"a short write", test::FullAt::Write, 7},
      {"the flush", test::FullAt::Flush, 0},
      {"the close", test::FullAt::Close, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(path, old);
    int error = 0;
    std::string reason;
    {
      const test::FullDisk full(c.at, c.room);
      EXPECT_FALSE(WriteFileAtomically(path, std::string(100000, 'n'), error));
      if (c.at != test::FullAt::Write) {
        EXPECT_FALSE(WriteXlsx(sheet, path, reason));
      }
    }
    EXPECT_EQ(error, ENOSPC);
    // WriteXlsx, the only call that fills reason, was skipped in the Write cases, so the check is
    // skipped with it.
    if (c.at != test::FullAt::Write) {
      EXPECT_EQ(reason, std::strerror(ENOSPC));
    }
    EXPECT_EQ(test::ReadFile(path), old);
    EXPECT_EQ(Entries(), 1) << "no temporary is left";
  }
}

#ifdef NUMORA_EXECUTABLE
// A shell command's standard output, standard error and exit status.
struct CommandRun {
  std::string out;
  std::string err;
  int status = -1;
};

CommandRun RunCommand(const std::string& folder, const std::string& command) {
  const std::string out = folder + "/out", err = folder + "/err", status = folder + "/status";
  // The braces make the command's standard output a pipe into cat. The status of that pipeline
  // would be cat's, so the command's own is saved to a file by echo.
  const std::string line =
      "{ " + command + " 2>'" + err + "'; echo $? >'" + status + "'; } | cat >'" + out + "'";
  CommandRun run;
  EXPECT_EQ(std::system(line.c_str()), 0) << line;
  run.out = test::ReadFile(out);
  run.err = test::ReadFile(err);
  run.status = std::atoi(test::ReadFile(status).c_str());
  return run;
}

TEST_F(FileWriter, HeadlessSavesAndExportsToStandardOutputThroughAPipe) {
  if (std::string(NUMORA_EXECUTABLE).empty()) GTEST_SKIP() << "the window program is not built";
  const std::string numora = std::string(NUMORA_EXECUTABLE) + " --keys '12 n 1 i 1000 PV 0 FV'";
  const CommandRun state = RunCommand(dir_, numora + " --save /dev/stdout --print x");
  EXPECT_EQ(state.status, 0) << state.err;
  // rfind with position 0 can match only at the start, so this asks whether the output begins with
  // the text.
  EXPECT_EQ(state.out.rfind("Arquivo de Dados para: ", 0), 0u) << state.out;
  const CommandRun book = RunCommand(dir_, numora + " --schedule xlsx /dev/stdout");
  EXPECT_EQ(book.status, 0) << book.err;
  EXPECT_EQ(book.out.rfind("PK", 0), 0u) << "a zip file";
  EXPECT_GT(book.out.size(), 4000u);
}

TEST_F(FileWriter, HeadlessOutputThatCannotBeWrittenIsStatusTwoWithTheReason) {
  if (std::string(NUMORA_EXECUTABLE).empty()) GTEST_SKIP() << "the window program is not built";
  const std::string numora =
      std::string(NUMORA_EXECUTABLE) + " --keys '360 n 1 i 100000 PV 0 FV' --schedule csv-rfc";
  // Every write to /dev/full fails with ENOSPC, which gives a full disk without simulating one
  // inside the other process.
  const CommandRun full = RunCommand(dir_, numora + " >/dev/full");
  EXPECT_EQ(full.status, 2);
  EXPECT_EQ(full.err, "numora: cannot write the output: No space left on device\n");
  // A reader that has had enough ends the run quietly.
  const CommandRun head = RunCommand(dir_, numora + " | head -c 10 >/dev/null");
  EXPECT_EQ(head.err, "");
}
#endif

}  // namespace
}  // namespace numora
