// The settings-file reader and writer on arbitrary file contents.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/profile.h"

// Takes one profile object through lookups, then a write and two deletions, then the save, so the
// edits are made over whatever entries the input supplied.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = numora::fuzz::WriteScratchFile(data, size);
  // An empty path means the scratch file could not be opened; the input is then skipped.
  if (path.empty()) return 0;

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
