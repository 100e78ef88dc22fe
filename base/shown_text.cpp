#include "base/shown_text.h"

#include <cstdio>

namespace numora {
namespace {

unsigned char Byte(std::string_view t, size_t i) {
  return static_cast<unsigned char>(t[i]);
}

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// The length of the valid UTF-8 character at t[i], or 0 for a byte that starts none (also an
// overlong form, a surrogate or a code point beyond U+10FFFF).
size_t ValidLength(std::string_view t, size_t i) {
  const unsigned char lead = Byte(t, i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > t.size() || !InRange(Byte(t, i + 1), low, high)) return 0;
  for (size_t k = 2; k < length; ++k)
    if (!InRange(Byte(t, i + k), 0x80, 0xBF)) return 0;
  return length;
}

bool IsControl(std::string_view t, size_t i, size_t length) {
  const unsigned char lead = Byte(t, i);
  if (length == 1) return lead < 0x20 || lead == 0x7F;
  return length == 2 && lead == 0xC2 && Byte(t, i + 1) <= 0x9F;  // C1: U+0080..U+009F
}

void AppendEscaped(std::string& shown, std::string_view bytes) {
  for (const char c : bytes) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
    shown += escaped;
  }
}

}  // namespace

std::string ShownText(std::string_view text, size_t maxBytes) {
  std::string shown;
  size_t i = 0;
  while (i < text.size()) {
    const size_t valid = ValidLength(text, i);
    const size_t length = valid == 0 ? 1 : valid;
    if (i + length > maxBytes) break;
    if (valid == 0 || IsControl(text, i, length))
      AppendEscaped(shown, text.substr(i, length));
    else
      shown.append(text, i, length);
    i += length;
  }
  if (i < text.size()) shown += "...";
  return shown;
}

}  // namespace numora
