#include "base/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/language.h"

namespace numora {
namespace {

const FileWriteCalls kSystemCalls = {::write, ::fsync, ::close};
const FileWriteCalls* calls = &kSystemCalls;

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
// survives the save, also when its file does not exist yet. A link to something that is no
// regular file or folder stays the target: the kernel follows the rest when it is opened
// (/dev/stdout leads to /proc/self/fd/1, whose link text "pipe:[N]" names no path). False
// (with errno) for a link that must not be followed or a loop.
bool TargetPath(const char* fileName, std::string& target) {
  target = fileName;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (!MayFollow(target, st)) {
      errno = EACCES;
      return false;
    }
    struct stat resolved;
    if (stat(target.c_str(), &resolved) == 0 && !S_ISREG(resolved.st_mode) &&
        !S_ISDIR(resolved.st_mode))
      return true;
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
  std::string prefix(1, '.');
  prefix.append(base, 0, 160);
  return prefix + kTemporaryMark;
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

// Checks the flush and the close of a save's file; the first failure counts.
bool FlushAndClose(int fd, bool flush, bool ok, int& error) {
  if (ok && flush && calls->fsync(fd) != 0) {
    error = errno;
    ok = false;
  }
  if (calls->close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  return ok;
}

// Writes the memory file's contents to out from its start.
bool CopyAll(int memory, int out, int& error) {
  if (lseek(memory, 0, SEEK_SET) != 0) {
    error = errno;
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(memory, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      return false;
    }
    if (n == 0) return true;
    if (!WriteAllBytes(out, std::string_view(buffer, static_cast<size_t>(n)), error)) return false;
  }
}

// A reader that goes away makes the write fail with EPIPE, never end the process: the signal
// is held while the bytes go out, and one it raised is taken back.
class HeldBrokenPipe {
 public:
  HeldBrokenPipe() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~HeldBrokenPipe() {
    if (!wasPending_) {
      const timespec now = {0, 0};
      while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  HeldBrokenPipe(const HeldBrokenPipe&) = delete;
  HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool wasPending_ = false;
};

// Writes a save through to the FIFO or character device target names: the contents are made
// in a memory file first, so a writer that fails sends nothing, and a FIFO that no program
// reads is refused at once rather than waited for.
bool WriteThrough(const std::string& target, const FillTemporary& fill, int& error) {
  const int out = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (out < 0) {
    error = errno;
    return false;
  }
  struct stat st;
  if (fstat(out, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
    close(out);
    error = EBUSY;  // it changed under the save: no regular file is ever written in place
    return false;
  }
  fcntl(out, F_SETFL, fcntl(out, F_GETFL) & ~O_NONBLOCK);
  const int memory = memfd_create("numora-save", MFD_CLOEXEC);
  if (memory < 0) {
    error = errno;
    close(out);
    return false;
  }
  bool ok = fill(memory, "/proc/self/fd/" + std::to_string(memory), error);
  if (ok) {
    const HeldBrokenPipe held;
    ok = CopyAll(memory, out, error);
  }
  close(memory);
  // Pipes and devices keep nothing to flush.
  return FlushAndClose(out, false, ok, error);
}

// Why a target that exists and is not a regular file is not written, or 0 when it may be
// written through.
int RefusalOf(const struct stat& st, const char*& words) {
  if (S_ISDIR(st.st_mode)) {
    words = TrCommandLine("it is a folder");
    return EISDIR;
  }
  if (S_ISSOCK(st.st_mode)) {
    words = TrCommandLine("it is a socket, not a file");
    return ENXIO;
  }
  if (S_ISBLK(st.st_mode)) {
    words = TrCommandLine("it is a disk device, not a file");
    return EPERM;
  }
  return 0;
}

bool Replace(const std::string& name, const FillTemporary& fill, int& error, const char*& refusal) {
  refusal = nullptr;
  std::string target;
  if (!TargetPath(name.c_str(), target)) {
    error = errno;
    return false;
  }
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    error = RefusalOf(old, refusal);
    if (error != 0) return false;
    if (WriteThrough(target, fill, error)) return true;
    if (error == ENXIO && S_ISFIFO(old.st_mode))
      refusal = TrCommandLine("no program reads from the FIFO");
    return false;
  }
  RemoveStaleTemporaries(target);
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
  if (exists) fchmod(fd, old.st_mode & 07777);
  bool ok = FlushAndClose(fd, true, fill(fd, temp, error), error);
  // What took the name meanwhile is kept too, if it is no regular file.
  struct stat now;
  if (ok && lstat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
    error = EBUSY;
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

}  // namespace

bool WriteAllBytes(int fd, std::string_view bytes, int& error) {
  bool cameShort = false;
  while (!bytes.empty()) {
    const ssize_t n = calls->write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // A write that came up short and could not go on means the disk is full (the file
      // size limit says EFBIG then); a reader that left is told apart.
      error = cameShort && errno != EPIPE ? ENOSPC : errno;
      return false;
    }
    cameShort = static_cast<size_t>(n) < bytes.size();
    if (n == 0) {
      error = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void UseFileWriteCalls(const FileWriteCalls* replacement) {
  calls = replacement != nullptr ? replacement : &kSystemCalls;
}

bool ReplaceFileAtomically(const std::string& name, const FillTemporary& fill, int& error) {
  const char* refusal = nullptr;
  return Replace(name, fill, error, refusal);
}

bool WriteFileAtomically(const std::string& name, std::string_view bytes, int& error) {
  return ReplaceFileAtomically(
      name, [bytes](int fd, const std::string&, int& e) { return WriteAllBytes(fd, bytes, e); },
      error);
}

bool ReplaceFileAtomically(const std::string& name, const FillTemporaryText& fill,
                           std::string& reason) {
  reason.clear();
  int error = 0;
  const char* refusal = nullptr;
  const bool replaced = Replace(
      name,
      [&](int fd, const std::string& temp, int& e) {
        if (fill(fd, temp, reason)) return true;
        e = kReasonInWords;
        return false;
      },
      error, refusal);
  if (!replaced && error != kReasonInWords)
    reason = refusal != nullptr ? refusal : std::strerror(error);
  return replaced;
}

bool WriteFileAtomically(const std::string& name, std::string_view bytes, std::string& reason) {
  return ReplaceFileAtomically(
      name,
      [bytes](int fd, const std::string&, std::string& why) {
        int error = 0;
        if (WriteAllBytes(fd, bytes, error)) return true;
        why = std::strerror(error);
        return false;
      },
      reason);
}

}  // namespace numora
