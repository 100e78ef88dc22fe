// The reading of the system's memory figures (/proc/meminfo) on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/system_facts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  numora::platform::ParseMemAvailable(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
