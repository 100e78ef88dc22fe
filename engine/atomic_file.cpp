#include "engine/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace numora {
namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// The file the name stands for: a symbolic link is followed, so that the link survives.
std::string TargetPath(const std::string& name) {
  struct stat st;
  if (lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (realpath(name.c_str(), resolved)) return resolved;
  }
  return name;
}

// A new file beside path, created exclusively; its name goes to tempPath.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%u-%lx", static_cast<long>(getpid()), ++counter,
                  static_cast<unsigned long>(std::time(nullptr)));
    tempPath = dir + "." + base.substr(0, 160) + suffix;
    const int fd = open(tempPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Makes the rename itself durable; a folder that cannot be flushed is no failure.
void FlushFolder(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteAll(int fd, std::string_view bytes, std::string& reason) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = Reason(n < 0 ? errno : ENOSPC);
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& name, const FillTemporary& fill,
                           std::string& reason) {
  const std::string target = TargetPath(name);
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    reason = Reason(EISDIR);
    return false;
  }
  // A file the user may not write to is not replaced, even in a folder that would allow it.
  if (exists && access(target.c_str(), W_OK) != 0) {
    reason = Reason(errno);
    return false;
  }
  std::string temp;
  const int fd = CreateTemporary(target, temp);
  if (fd < 0) {
    reason = Reason(errno);
    return false;
  }
  if (exists && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
  bool ok = fill(fd, temp, reason);
  if (ok && fsync(fd) != 0) {
    reason = Reason(errno);
    ok = false;
  }
  if (close(fd) != 0 && ok) {
    reason = Reason(errno);
    ok = false;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    reason = Reason(errno);
    ok = false;
  }
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  FlushFolder(target);
  return true;
}

bool WriteFileAtomically(const std::string& target, std::string_view bytes, std::string& reason) {
  return ReplaceFileAtomically(
      target,
      [bytes](int fd, const std::string&, std::string& why) { return WriteAll(fd, bytes, why); },
      reason);
}

}  // namespace numora
