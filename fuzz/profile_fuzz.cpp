// The settings-file reader and writer on arbitrary file contents.
#include <unistd.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/profile.h"

namespace {

std::string ScratchPath() {
  static std::string path = [] {
    char name[] = "/tmp/numora-profile-fuzz-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    return std::string(name);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = ScratchPath();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  numora::platform::ProfileFile profile(QString::fromStdString(path));
  profile.ReadString("Filter", "LastFilter", "");
  profile.ReadInt("Filter", "Archaic", 1);
  profile.ReadInt("Location", "Width", -32768);
  profile.HasKey("Options", "KeyClicks");
  profile.WriteString("Filter", "LastFilter", "LMTV");
  profile.DeleteKey("Location", "X");
  profile.DeleteSection("Fonts");
  profile.Save();
  return 0;
}
