// The reading of a number a person typed into a field or copied from another program:
// the user's separators and currency symbol are cleaned away, then the C conversion reads it.
// The register and cash-flow editors and the clipboard's paste share this one reading.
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

// Builds the text the C conversion reads: digits, "-", "+", "E" and "e" stay; the currency
// symbol, the thousands separator and white space are dropped (in that order, so a character
// that is both a thousands and a decimal separator is dropped); the decimal separator becomes
// "."; any other character makes the text unreadable (nullopt).
std::optional<std::string> CleanNumberText(std::string_view text,
                                           const NumberSeparators& separators);

// A typed number of at most 39 characters, strictly inside the display's limits; the longest
// valid number of the cleaned text counts, an empty text is 0, and -0 becomes +0.
std::optional<Real> ParseNumberText(std::string_view text, const NumberSeparators& separators);

// A clipboard text of this many bytes or more is not a number.
inline constexpr size_t kClipboardTextLimit = 100;
// The clipboard's number: a text under 100 bytes, read as ParseNumberText reads a field.
std::optional<Real> ParseClipboardNumber(std::string_view text, const NumberSeparators& separators);

// X as the clipboard gets it: "%.*LG" with TEXT_DIGITS, C conventions (1234.5, 1E+100).
std::string ClipboardTextOf(Real x);

}  // namespace numora
