// A full disk for the writers: while a FullDisk lives, the writer's writes, flushes or closes
// (the one chosen) fail with ENOSPC, after the given number of bytes has gone out.
#pragma once

#include <unistd.h>
#include <cerrno>

#include <cstddef>

#include "base/atomic_file.h"

namespace numora::test {

enum class FullAt { Write, Flush, Close };

class FullDisk {
 public:
  explicit FullDisk(FullAt at, size_t bytesThatFit = 0) {
    at_ = at;
    room_ = bytesThatFit;
    UseFileWriteCalls(&kCalls);
  }
  ~FullDisk() { UseFileWriteCalls(nullptr); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  static ssize_t Write(int fd, const void* data, size_t size) {
    if (at_ == FullAt::Write) {
      if (room_ == 0) {
        errno = ENOSPC;
        return -1;
      }
      if (size > room_) size = room_;
      room_ -= size;
    }
    return ::write(fd, data, size);
  }
  static int Flush(int fd) {
    if (at_ != FullAt::Flush) return ::fsync(fd);
    errno = ENOSPC;
    return -1;
  }
  static int Close(int fd) {
    const int closed = ::close(fd);
    if (at_ != FullAt::Close || closed != 0) return closed;
    errno = ENOSPC;
    return -1;
  }

  static inline FullAt at_ = FullAt::Write;
  static inline size_t room_ = 0;
  static constexpr FileWriteCalls kCalls = {Write, Flush, Close};
};

}  // namespace numora::test
