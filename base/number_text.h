// Numbers as a person reads and writes them, in the user's separators: the one writer and the
// one reader behind the editors' fields, Copy X, Paste and the tape. What one writes the other
// reads back as the same value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/real.h"

namespace numora {

struct NumberSeparators {
  char thousands = ',';
  char decimal = '.';
  std::string_view currency = "$";  // dropped as a whole ("R$"); empty drops nothing
};

// Significant digits that bring every real back bit for bit (64 mantissa bits need 21).
inline constexpr int kExactDigits = 21;

// v with at most digits (1..kExactDigits) significant digits: the C library's general format
// ("%.*LG": trailing zeros dropped, an exponent "E+20" or "E-05" below 1E-4 and from
// 10^digits) with the decimal separator given and no group separators.
std::string PersonNumberText(Real v, int digits, char decimal);

// Reads a person's number. White space and the currency symbol are dropped; digits, signs,
// "E" and "e" stay; the decimal separator is the point; any other character makes the text no
// number. A group separator counts only between groups of exactly three digits before the
// decimal separator. Where one stands elsewhere, a text in plain C notation as a whole ("1.5"
// under a "." group separator) reads as C notation; any other such text is no number. The
// longest valid number of the text counts, and a text without one is 0. No length or range
// limit: the callers set those.
std::optional<Real> ReadPersonNumber(std::string_view text, const NumberSeparators& separators);

// A typed field of at most 39 characters; the value must lie within the display's limits
// (9.999999999E999 itself, the largest value the display holds, included). -0 becomes +0.
std::optional<Real> ParseNumberText(std::string_view text, const NumberSeparators& separators);

// A clipboard text of this many bytes or more is not a number.
inline constexpr size_t kClipboardTextLimit = 100;
// The clipboard's number: a text under 100 bytes, read and limited as ParseNumberText reads a
// field.
std::optional<Real> ParseClipboardNumber(std::string_view text, const NumberSeparators& separators);

// X as the clipboard gets it: TEXT_DIGITS significant digits with the user's decimal
// separator, no group separators (1234.5 is "1234,5" under a decimal comma; 1E+100).
std::string ClipboardTextOf(Real x, char decimal);

}  // namespace numora
