// The fuzz targets' scratch file lives in a folder of the run's own that goes with the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "fuzz/fuzz_support.h"
#include "tests/support/files.h"

namespace numora {
namespace {

// Forks a child that writes scratch files through the fuzz helper, sends their path back over a
// pipe and exits. The parent waits for it and then checks that the folder in that path is gone. An
// empty line from the child means that the file's content was wrong or that a second write gave
// another path.
TEST(FuzzSupport, TheScratchFolderIsRemovedWhenTheRunEnds) {
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(channel[0]);
    const uint8_t input[] = {'a', 'b'};
    const std::string path = fuzz::WriteScratchFile(input, sizeof input);
    const bool ok = test::ReadFile(path) == "ab" && fuzz::WriteScratchFile(input, 1) == path;
    const std::string line = (ok ? path : std::string()) + "\n";
    (void)!write(channel[1], line.data(), line.size());
    // exit runs the atexit handlers and static destructors, which _exit would skip, and a cleanup
    // tied to the end of the run needs them.
    exit(0);
  }
  // While the parent holds its own write end, a child that dies without writing would leave the
  // read below waiting forever.
  close(channel[1]);
  std::string path;
  char c;
  while (read(channel[0], &c, 1) == 1 && c != '\n') path += c;
  close(channel[0]);
  int status = 0;
  // The folder may still be there until the child has ended, so the wait comes before the check
  // with stat.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_FALSE(path.empty()) << "the scratch file was not written";
  const std::string folder = path.substr(0, path.rfind('/'));
  EXPECT_EQ(folder.rfind("/tmp/numora-fuzz-", 0), 0u) << folder;
  struct stat st;
  EXPECT_NE(stat(folder.c_str(), &st), 0) << folder << " is left behind";
}

}  // namespace
}  // namespace numora
