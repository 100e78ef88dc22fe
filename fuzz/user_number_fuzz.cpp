// The converter's reading of a typed value, with separators taken from the input itself
// (as a user's locale may set them, one or more bytes each).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "converter/core/conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mezura::Separators separators;
  separators.thousands = std::string(1, bytes[0]);
  separators.decimal = std::string(1, bytes[1]);
  numora::Real value = 0;
  mezura::ParseUserNumber(bytes.substr(2), separators, value);
  mezura::ReadValueField(bytes.substr(2), separators, value);
  return 0;
}
