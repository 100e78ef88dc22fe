// Helpers of the fuzz targets whose parsers read files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace numora::fuzz {

// A folder of this run's own in /tmp, removed with its file when the process ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    char name[] = "/tmp/numora-fuzz-XXXXXX";
    if (mkdtemp(name) != nullptr) folder_ = name;
  }
  ~ScratchFolder() {
    if (folder_.empty()) return;
    unlink(File().c_str());
    rmdir(folder_.c_str());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The one input file, or empty when the folder could not be made.
  std::string File() const { return folder_.empty() ? std::string() : folder_ + "/input"; }

 private:
  std::string folder_;
};

// Writes the input to this run's scratch file and returns its path, or an empty text when it
// cannot be written.
inline std::string WriteScratchFile(const uint8_t* data, size_t size) {
  static const ScratchFolder scratch;
  const std::string path = scratch.File();
  if (path.empty()) return {};
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return {};
  const bool written = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) return {};
  return path;
}

}  // namespace numora::fuzz
