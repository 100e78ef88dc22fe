// Counting and cutting UTF-8 text by characters, so that a cut never splits a character.
// A byte that does not belong to a valid sequence counts as one character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mezura {

// The byte length of the character that starts at text[at] (1 for a stray byte).
size_t CharacterLength(std::string_view text, size_t at);

// The number of characters in text.
size_t CharacterCount(std::string_view text);

// The first maxCharacters characters of text.
std::string_view CutCharacters(std::string_view text, size_t maxCharacters);

// text with ASCII and Latin-1 capitals turned into small letters (enough for Portuguese
// names and unit symbols); every other byte is kept.
std::string FoldCase(std::string_view text);

}  // namespace mezura
