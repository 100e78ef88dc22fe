#include "engine/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The kernel's rule for links in shared folders: in a sticky folder that everyone may write
// to (/tmp), a link is followed only when it belongs to the user or to the folder's owner.
// Another user's link there could point the save at any file the user may write.
bool MayFollow(const std::string& link, const struct stat& linkStat) {
  if (linkStat.st_uid == geteuid()) return true;
  const std::string folder = FolderOf(link);
  struct stat dir;
  if (stat(folder.empty() ? "." : folder.c_str(), &dir) != 0) return false;
  const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
  return !shared || linkStat.st_uid == dir.st_uid;
}

// The file the name stands for: symbolic links are followed one by one, so that the link
// survives the save, also when its file does not exist yet. False (with errno) for a link
// that must not be followed or a loop.
bool TargetPath(const char* fileName, std::string& target) {
  target = fileName;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (!MayFollow(target, st)) {
      errno = EACCES;
      return false;
    }
    char next[PATH_MAX];
    const ssize_t n = readlink(target.c_str(), next, sizeof next - 1);
    if (n < 0) return false;
    next[n] = '\0';
    target = next[0] == '/' ? std::string(next) : FolderOf(target) + next;
  }
  errno = ELOOP;
  return false;
}

constexpr const char* kTemporaryMark = ".tmp-";

// The temporary files of saves of this name: "." + the name + ".tmp-PID-…".
std::string TemporaryPrefix(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return "." + base.substr(0, 160) + kTemporaryMark;
}

// A save killed between creating its temporary file and the rename leaves the file behind.
// The user's own ones whose process is gone are removed; one a live process may still be
// writing stays.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = TemporaryPrefix(path);
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (pid <= 0 || *end != '-' || pid == getpid()) continue;
    if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // alive, or unknown
    const std::string stale = folder + name;
    struct stat st;
    if (lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
      unlink(stale.c_str());
  }
  closedir(dir);
}

// A new file beside path, created exclusively; its name goes to tempPath.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  const std::string prefix = FolderOf(path) + TemporaryPrefix(path);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, "%ld-%u-%lx", static_cast<long>(getpid()), attempt,
                  static_cast<unsigned long>(std::time(nullptr)));
    tempPath = prefix + suffix;
    const int fd = open(tempPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// One write of the whole text: a short count means the disk filled up.
bool WriteAll(int fd, std::string_view bytes, int& error) {
  ssize_t n;
  do {
    n = write(fd, bytes.data(), bytes.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    error = errno;
    return false;
  }
  if (static_cast<size_t>(n) != bytes.size()) {
    error = ENOSPC;
    return false;
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be flushed is no failure.
void FlushFolder(const std::string& path) {
  const std::string folder = FolderOf(path);
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The error number of a writer that gave its reason in words.
constexpr int kReasonInWords = -1;

}  // namespace

bool ReplaceFileAtomically(const std::string& name, const FillTemporary& fill, int& error) {
  std::string target;
  if (!TargetPath(name.c_str(), target)) {
    error = errno;
    return false;
  }
  RemoveStaleTemporaries(target);
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    error = EISDIR;
    return false;
  }
  // A file the user may not write to stays as it is, although the folder would let a new
  // file take its name.
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
    error = errno;
    return false;
  }
  std::string temp;
  const int fd = CreateTemporary(target, temp);
  if (fd < 0) {
    error = errno;
    return false;
  }
  if (exists && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
  bool ok = fill(fd, temp, error);
  if (ok && fsync(fd) != 0) {
    error = errno;
    ok = false;
  }
  if (close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  FlushFolder(target);
  return true;
}

bool WriteFileAtomically(const std::string& name, std::string_view bytes, int& error) {
  return ReplaceFileAtomically(
      name, [bytes](int fd, const std::string&, int& e) { return WriteAll(fd, bytes, e); }, error);
}

bool ReplaceFileAtomically(const std::string& name, const FillTemporaryText& fill,
                           std::string& reason) {
  reason.clear();
  int error = 0;
  const bool replaced = ReplaceFileAtomically(
      name,
      [&](int fd, const std::string& temp, int& e) {
        if (fill(fd, temp, reason)) return true;
        e = kReasonInWords;
        return false;
      },
      error);
  if (!replaced && error != kReasonInWords) reason = std::strerror(error);
  return replaced;
}

bool WriteFileAtomically(const std::string& name, std::string_view bytes, std::string& reason) {
  int error = 0;
  if (WriteFileAtomically(name, bytes, error)) return true;
  reason = std::strerror(error);
  return false;
}

}  // namespace numora
