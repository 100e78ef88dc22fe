// The calculator's settings read from arbitrary NUMORA.INI contents, then written back.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/profile.h"
#include "shell/settings.h"

// Settings read from the input are written back through the same profile object, over the
// arbitrary contents they came from.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = numora::fuzz::WriteScratchFile(data, size);
  if (path.empty()) return 0;
  numora::platform::ProfileFile profile(QString::fromStdString(path));
  const numora::CalculatorSettings settings = numora::ReadSettings(profile);
  // A longer face name traps, which the fuzzer reports as a crash; one of exactly kMaxFaceName
  // passes.
  if (settings.faceRequested.size() > numora::kMaxFaceName) __builtin_trap();
  numora::WriteSettings(profile, settings, "/usr/bin/", true);
  profile.Save();
  return 0;
}
