#include "base/number_text.h"

#include <cmath>

#include "base/c_locale.h"

namespace numora {
namespace {

constexpr size_t kFieldTextLimit = 39;
constexpr Real kDisplayLimit = 9.999999999E999L;

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Converts a cleaned text; nullopt when the value is not strictly inside the display's range.
std::optional<Real> ReadCleanText(const std::string& clean) {
  const Real value = ReadRealC(clean.c_str());
  if (!(value > -kDisplayLimit && value < kDisplayLimit)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> CleanNumberText(std::string_view text,
                                           const NumberSeparators& separators) {
  std::string clean;
  clean.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      clean += c;
    } else if (!separators.currency.empty() && text.substr(i).starts_with(separators.currency)) {
      i += separators.currency.size();
      continue;
    } else if (c == separators.thousands || IsWhiteSpace(c)) {
      // dropped
    } else if (c == separators.decimal) {
      clean += '.';
    } else if (c == '-' || c == '+' || c == 'E' || c == 'e') {
      clean += c;
    } else {
      return std::nullopt;
    }
    ++i;
  }
  return clean;
}

std::optional<Real> ParseNumberText(std::string_view text, const NumberSeparators& separators) {
  if (text.size() > kFieldTextLimit) return std::nullopt;
  const std::optional<std::string> clean = CleanNumberText(text, separators);
  if (!clean) return std::nullopt;
  std::optional<Real> value = ReadCleanText(*clean);
  if (value && *value == 0) value = 0.0L;  // -0 is stored as +0
  return value;
}

std::optional<Real> ParseClipboardNumber(std::string_view text,
                                         const NumberSeparators& separators) {
  if (text.size() >= kClipboardTextLimit) return std::nullopt;
  const std::optional<std::string> clean = CleanNumberText(text, separators);
  if (!clean) return std::nullopt;
  return ReadCleanText(*clean);
}

std::string ClipboardTextOf(Real x) {
  char text[64];
  FormatC(text, sizeof text, "%.*LG", TEXT_DIGITS, x);
  return text;
}

}  // namespace numora
