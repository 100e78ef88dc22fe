// The one real-to-text formatter of the calculator, and the digit grouping.
#pragma once

#include "base/real.h"

namespace numora {

// Size of every output buffer of the formatter (integer part, fraction part, exponent).
inline constexpr int kFormatPartSize = 64;

// The first n (1..18) significant decimal digits of |v|, rounded to nearest with ties to
// even on the exact binary value, and the point position e with |v| ~ 0.d1d2..dn x 10^e.
struct SignificantDigits {
  char digits[20];
  int count;
  int pointPosition;
  bool negative;  // the sign bit of v
};
void Digits(Real v, int n, SignificantDigits& out);

// Size of the whole text the formatter writes.
inline constexpr int kFormatTextSize = 3 * kFormatPartSize;

// The display text of v: sign character, integer part (grouped with group unless it is 0),
// decimal character, fraction; never an exponent. The text goes to text (kFormatTextSize
// characters; may be null when only the parts are wanted), which is returned. The parts are
// copied to the buffers given (each may be null; each must hold kFormatPartSize characters).
const char* FormatNumber(char* text, Real v, int fixedLimit, int decimals, char group, char decimal,
                         char* intPart = nullptr, char* fracPart = nullptr,
                         char* expPart = nullptr);
// The formatter with a display setting: fixed (grouped) or scientific (ungrouped, its exponent
// "000" when it has none) with the given decimals.
const char* FormatShown(char* text, Real v, bool scientific, int decimals, char group, char decimal,
                        char* intPart = nullptr, char* fracPart = nullptr, char* expPart = nullptr);
// Inserts separator between groups of three digits counted from the right. Returns out, or
// null (out untouched) when the input has 20 characters or more. in may be out itself.
char* GroupDigits(const char* in, char* out, char separator);

}  // namespace numora
