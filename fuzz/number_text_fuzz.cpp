// The reading of typed and pasted numbers, with separators and currency taken from the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t currencyLength = static_cast<uint8_t>(bytes[2]) % 3;
  const numora::NumberSeparators separators{bytes[0], bytes[1], bytes.substr(3, currencyLength)};
  const std::string_view text = bytes.substr(3 + std::min(currencyLength, size - 3));
  numora::ParseNumberText(text, separators);
  numora::ParseClipboardNumber(text, separators);
  return 0;
}
