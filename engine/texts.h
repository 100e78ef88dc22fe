// The string table: every numbered text the user sees.
#pragma once

#include <vector>

#include "base/language.h"
#include "resources/codes/text_numbers.h"

namespace numora {

// The text with this number, or an empty text when there is none. Texts stay valid for the
// whole run (they live in the program's constant table). Number 0 gives the empty text.
const char* LoadText(int number);

// The text with this number as the source gives it, before the catalogue of the language.
const char* SourceText(int number);

// Every number the table has a text for, in ascending order.
std::vector<int> TextNumbers();

// The error prefix and the caption of error boxes (fixed texts, not in the table).
inline constexpr const char* kErrorPrefix = TrLater("ERROR: ");
inline constexpr const char* kErrorCaption = TrLater("Error...");
inline constexpr const char* kProgramClassName = "NUMORA";

}  // namespace numora
