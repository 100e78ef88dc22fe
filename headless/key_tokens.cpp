/*
 * Splits the token text at white space and turns each token into key codes, trying it as a key
 * name or #NN code first and as a number literal after that. A number becomes the keys a user
 * would press to enter it. The first token that is neither ends the parse, with the keys of the
 * tokens before it already in the list.
 */
#include "headless/key_tokens.h"

#include <cctype>

#include "base/language.h"
#include "base/shown_text.h"
#include "engine/key_codes.h"
#include "engine/key_names.h"

namespace numora {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads DIGITS starting at i; returns the index after them.
size_t SkipDigits(std::string_view t, size_t i) {
  while (i < t.size() && IsDigit(t[i])) ++i;
  return i;
}

// A number literal -?DIGITS(.DIGITS)?([eE]-?DIGITS)? or -?.DIGITS, keyed as the calculator
// keys it: digits and point, CHS when negative, then EEX with the exponent digits.
bool NumberKeys(std::string_view t, std::vector<HeadlessKey>& keys) {
  size_t i = 0;
  const bool negative = i < t.size() && t[i] == '-';
  if (negative) ++i;
  const size_t intStart = i;
  i = SkipDigits(t, i);
  const size_t intEnd = i;
  size_t fracStart = i, fracEnd = i;
  bool point = false;
  if (i < t.size() && t[i] == '.') {
    point = true;
    fracStart = ++i;
    i = SkipDigits(t, i);
    fracEnd = i;
    // A point needs a digit after it: "5." is refused, while ".5" passes.
    if (fracEnd == fracStart) return false;
  }
  if (intEnd == intStart && !point) return false;
  size_t expStart = i, expEnd = i;
  bool expNegative = false;
  bool exponent = false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    if (intEnd == intStart) return false;  // -.DIGITS takes no exponent
    exponent = true;
    ++i;
    if (i < t.size() && t[i] == '-') {
      expNegative = true;
      ++i;
    }
    expStart = i;
    i = SkipDigits(t, i);
    expEnd = i;
    if (expEnd == expStart) return false;
  }
  // The whole token is checked before the first key is added, so a bad literal such as 12x leaves
  // keys as they were.
  if (i != t.size()) return false;

  for (size_t k = intStart; k < intEnd; ++k) keys.push_back({DigitKey(t[k] - '0')});
  if (point) {
    keys.push_back({kKeyPoint});
    for (size_t k = fracStart; k < fracEnd; ++k) keys.push_back({DigitKey(t[k] - '0')});
  }
  // The order decides what CHS acts on: before EEX it changes the sign of the number, after the
  // exponent's digits that of the exponent. So -1.5e-3 becomes 1, point, 5, CHS, EEX, 3, CHS.
  if (negative) keys.push_back({kKeyChs});
  if (exponent) {
    keys.push_back({kKeyEex});
    for (size_t k = expStart; k < expEnd; ++k) keys.push_back({DigitKey(t[k] - '0')});
    if (expNegative) keys.push_back({kKeyChs});
  }
  return true;
}

bool NamedKeyCode(std::string_view t, int& code) {
  code = KeyNamed(t);
  if (code != 0) return true;
  // Exactly two digits are taken: #05 is tried as code 5, but #5 and #005 are not codes.
  if (t.size() == 3 && t[0] == '#' && IsDigit(t[1]) && IsDigit(t[2])) {
    code = (t[1] - '0') * 10 + (t[2] - '0');
    return IsKeyCode(code);
  }
  return false;
}

constexpr size_t kShownTokenLength = 40;

}  // namespace

std::string ShownToken(std::string_view token) {
  return ShownText(token, kShownTokenLength);
}

bool ParseKeyTokens(std::string_view tokens, std::vector<HeadlessKey>& keys, std::string& error) {
  size_t i = 0;
  while (i < tokens.size()) {
    while (i < tokens.size() && std::isspace(static_cast<unsigned char>(tokens[i]))) ++i;
    size_t end = i;
    while (end < tokens.size() && !std::isspace(static_cast<unsigned char>(tokens[end]))) ++end;
    // Only white space was left, so empty or blank text succeeds and adds no keys.
    if (end == i) break;
    const std::string_view token = tokens.substr(i, end - i);
    int code = 0;
    if (NamedKeyCode(token, code)) {
      keys.push_back({code});
    } else if (!NumberKeys(token, keys)) {
      error = Filled(TrCommandLine("unknown key: %1"), {ShownToken(token)});
      return false;
    }
    i = end;
  }
  return true;
}

}  // namespace numora
