// Helpers of the fuzz targets whose parsers read files.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace numora::fuzz {

// Writes the input to this target's scratch file (one per process) and returns its path, or
// an empty text when it cannot be written.
inline std::string WriteScratchFile(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    char name[] = "/tmp/numora-fuzz-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    return std::string(name);
  }();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return {};
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  return path;
}

}  // namespace numora::fuzz
