// The reading of typed and pasted numbers, with separators and currency taken from the input;
// and what the writer writes reads back as the same value, whichever separators are in use.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/c_locale.h"
#include "base/number_text.h"

namespace {

constexpr numora::NumberSeparators kPoint{',', '.', "$"};
constexpr numora::NumberSeparators kComma{'.', ',', "R$"};

bool SameBits(numora::Real a, numora::Real b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// The value 10 bytes of the input stand for, when they are a canonical finite real (the
// integer bit set exactly for the normal values).
bool RealOf(const uint8_t* data, numora::Real& v) {
  uint64_t mantissa;
  uint16_t signAndExponent;
  std::memcpy(&mantissa, data, 8);
  std::memcpy(&signAndExponent, data + 8, 2);
  const uint16_t exponent = signAndExponent & 0x7FFF;
  const bool integerBit = (mantissa >> 63) != 0;
  if (exponent == 0x7FFF || integerBit != (exponent != 0)) return false;
  v = 0;
  std::memcpy(&v, data, 10);
  return true;
}

// parse(format(v)) == v: every bit at 21 digits, the 15-digit rounding of Copy X at 15.
void CheckRoundTrip(numora::Real v) {
  for (const numora::NumberSeparators& separators : {kPoint, kComma}) {
    const auto exact = numora::ReadPersonNumber(
        numora::PersonNumberText(v, numora::kExactDigits, separators.decimal), separators);
    if (!exact || !SameBits(*exact, v)) std::abort();
    char c[64];
    numora::FormatC(c, sizeof c, "%.15LG", v);
    const auto copied =
        numora::ReadPersonNumber(numora::ClipboardTextOf(v, separators.decimal), separators);
    if (!copied || !SameBits(*copied, numora::ReadRealC(c))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= 10) {
    numora::Real v;
    if (RealOf(data, v)) CheckRoundTrip(v);
  }
  if (size < 4) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t currencyLength = static_cast<uint8_t>(bytes[2]) % 3;
  const numora::NumberSeparators separators{bytes[0], bytes[1], bytes.substr(3, currencyLength)};
  const std::string_view text = bytes.substr(3 + std::min(currencyLength, size - 3));
  numora::ParseNumberText(text, separators);
  // Whatever a person's text reads as, written again it reads as the same value.
  if (const auto value = numora::ParseClipboardNumber(text, separators)) CheckRoundTrip(*value);
  return 0;
}
