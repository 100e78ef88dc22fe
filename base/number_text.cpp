#include "base/number_text.h"

#include <algorithm>
#include <cmath>

#include "base/c_locale.h"

namespace numora {
namespace {

constexpr size_t kFieldTextLimit = 39;
constexpr Real kDisplayLimit = 9.999999999E999L;

// Marks of the cleaned text for the two separators, kept apart from the characters that stay.
constexpr char kGroupMark = 'G';
constexpr char kPointMark = 'P';

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text without white space and currency symbol, the separators as marks; nullopt when a
// character has no place in a number. The tests run in this order, so a character that is
// both a group and a decimal separator is a group separator.
std::optional<std::string> Marked(std::string_view text, const NumberSeparators& separators) {
  std::string marked;
  marked.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c) || c == '-' || c == '+' || c == 'E' || c == 'e') {
      marked += c;
    } else if (!separators.currency.empty() && text.substr(i).starts_with(separators.currency)) {
      i += separators.currency.size();
      continue;
    } else if (c == separators.thousands) {
      marked += kGroupMark;
    } else if (IsWhiteSpace(c)) {
      // dropped
    } else if (c == separators.decimal) {
      marked += kPointMark;
    } else {
      return std::nullopt;
    }
    ++i;
  }
  return marked;
}

// Group marks stand right when they all lie in the integer digits, each one after a group of
// one to three digits (the first) or exactly three, and before exactly three more.
bool GroupsStandRight(const std::string& marked) {
  const size_t firstGroup = marked.find(kGroupMark);
  if (firstGroup == std::string::npos) return true;
  size_t start = 0;
  if (marked[0] == '-' || marked[0] == '+') start = 1;
  size_t end = marked.find_first_not_of("0123456789G", start);
  if (end == std::string::npos) end = marked.size();
  if (marked.find(kGroupMark, end) != std::string::npos) return false;  // after the point
  size_t run = 0;
  bool first = true;
  for (size_t i = start; i < end; ++i) {
    if (marked[i] != kGroupMark) {
      ++run;
      continue;
    }
    if (first ? (run < 1 || run > 3) : run != 3) return false;
    first = false;
    run = 0;
  }
  return run == 3;
}

// Plain C notation as a whole: a sign, digits with at most one ".", an exponent, nothing else.
bool IsWholeCNotation(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') ++i;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

// The marked text in C notation: group marks dropped, the point mark a ".".
std::string InCNotation(const std::string& marked, char groupAs) {
  std::string c;
  c.reserve(marked.size());
  for (char m : marked) {
    if (m == kGroupMark) {
      if (groupAs) c += groupAs;
    } else {
      c += m == kPointMark ? '.' : m;
    }
  }
  return c;
}

std::optional<Real> WithinDisplayLimits(std::optional<Real> value) {
  if (!value || !(*value >= -kDisplayLimit && *value <= kDisplayLimit)) return std::nullopt;
  if (*value == 0) return 0.0L;  // -0 is taken as +0
  return value;
}

}  // namespace

std::string PersonNumberText(Real v, int digits, char decimal) {
  char text[64];
  FormatC(text, sizeof text, "%.*LG", std::clamp(digits, 1, kExactDigits), v);
  std::string out = text;
  std::replace(out.begin(), out.end(), '.', decimal);
  return out;
}

std::optional<Real> ReadPersonNumber(std::string_view text, const NumberSeparators& separators) {
  const std::optional<std::string> marked = Marked(text, separators);
  if (!marked) return std::nullopt;
  if (GroupsStandRight(*marked)) return ReadRealC(InCNotation(*marked, 0).c_str());
  // A group separator out of place: the text may be C notation ("1.5" where "." groups).
  const std::string asC = InCNotation(*marked, separators.thousands);
  if (separators.thousands == '.' && IsWholeCNotation(asC)) return ReadRealC(asC.c_str());
  return std::nullopt;
}

std::optional<Real> ParseNumberText(std::string_view text, const NumberSeparators& separators) {
  if (text.size() > kFieldTextLimit) return std::nullopt;
  return WithinDisplayLimits(ReadPersonNumber(text, separators));
}

std::optional<Real> ParseClipboardNumber(std::string_view text,
                                         const NumberSeparators& separators) {
  if (text.size() >= kClipboardTextLimit) return std::nullopt;
  return WithinDisplayLimits(ReadPersonNumber(text, separators));
}

std::string ClipboardTextOf(Real x, char decimal) {
  return PersonNumberText(x, TEXT_DIGITS, decimal);
}

}  // namespace numora
