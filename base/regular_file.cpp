/*
 * Checks the file's type on the already open descriptor, then reads it in blocks; errno carries
 * the cause of a refusal from one function to the other.
 */
#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace numora {

FILE* OpenRegularFile(const char* fileName) {
  const int fd = open(fileName, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // close may overwrite errno, which tells the caller a failed fstat from a wrong file type.
    const int saved = errno;
    close(fd);
    errno = saved;
    return nullptr;
  }
  FILE* file = fdopen(fd, "r");
  if (!file) close(fd);
  return file;
}

FileRead ReadRegularFile(const char* fileName, size_t limit, std::string& content, int& error) {
  error = 0;
  content.clear();
  // Still 0 after a directory or FIFO is refused, which gives NotRegular instead of CannotOpen.
  errno = 0;
  FILE* file = OpenRegularFile(fileName);
  if (!file) {
    error = errno;
    return error != 0 ? FileRead::CannotOpen : FileRead::NotRegular;
  }
  char buffer[4096];
  FileRead result = FileRead::Done;
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    // Tested before appending, so content never outgrows limit; exactly limit bytes still pass.
    if (content.size() + n > limit) {
      result = FileRead::TooLarge;
      break;
    }
    content.append(buffer, n);
  }
  if (result == FileRead::Done && std::ferror(file)) {
    error = errno;
    result = FileRead::ReadFailed;
  }
  std::fclose(file);
  if (result != FileRead::Done) content.clear();
  return result;
}

}  // namespace numora
