// The kept tape's reader on arbitrary text: it must never crash, it keeps at most the tape's
// line limit, and what it read is written and read again as the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "windows/core/tape_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::deque<numora::TapeLine> lines;
  if (!numora::ParseTapeFile(text, lines)) {
    if (!lines.empty()) std::abort();  // a refusal read lines
    return 0;
  }
  if (lines.size() > numora::kTapeLineLimit) std::abort();
  const std::string written = numora::TapeFileText(lines);
  std::deque<numora::TapeLine> again;
  if (!numora::ParseTapeFile(written, again)) std::abort();
  if (again.size() != lines.size()) std::abort();  // a line written was not read back
  if (numora::TapeFileText(again) != written) std::abort();
  return 0;
}
