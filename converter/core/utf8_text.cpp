/*
 * Measures, cuts and case-folds UTF-8 text without splitting a well-formed character. Every walk
 * advances by CharacterLength, which returns at least 1, so the loops end on broken input too,
 * with each stray byte counting as one character.
 */
#include "converter/core/utf8_text.h"

namespace mezura {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length a lead byte announces, or 0 for a byte that cannot start a sequence.
size_t AnnouncedLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 would pass U+10FFFF, so
  // they get 0.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

size_t CharacterLength(std::string_view text, size_t at) {
  const size_t announced = AnnouncedLength(static_cast<unsigned char>(text[at]));
  // `at` must lie inside the text. A sequence cut off by the end of the text counts as a single
  // byte.
  if (announced <= 1 || at + announced > text.size()) return 1;
  for (size_t i = 1; i < announced; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
  }
  return announced;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at += CharacterLength(text, at)) ++count;
  return count;
}

std::string_view CutCharacters(std::string_view text, size_t maxCharacters) {
  size_t at = 0;
  for (size_t count = 0; at < text.size() && count < maxCharacters; ++count) {
    at += CharacterLength(text, at);
  }
  // The result is a view into the caller's text, not a copy.
  return text.substr(0, at);
}

std::string FoldCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharacterLength(text, at);
    const unsigned char first = static_cast<unsigned char>(text[at]);
    if (length == 1 && first >= 'A' && first <= 'Z') {
      folded += static_cast<char>(first + ('a' - 'A'));
    } else if (length == 2 && first == 0xC3) {
      // U+00C0..U+00DE are the Latin-1 capitals (U+00D7 is the multiplication sign).
      const unsigned char second = static_cast<unsigned char>(text[at + 1]);
      // Small letters lie 0x20 higher: "Ç" is C3 87 and becomes C3 A7. 0x9F, "ß", is left out,
      // being small already. Folding keeps the byte length.
      const bool capital = second >= 0x80 && second <= 0x9E && second != 0x97;
      folded += static_cast<char>(first);
      folded += static_cast<char>(capital ? second + 0x20 : second);
    } else {
      folded.append(text.substr(at, length));
    }
    at += length;
  }
  return folded;
}

}  // namespace mezura
