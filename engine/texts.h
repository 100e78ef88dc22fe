// The string table: every numbered text the user sees.
#pragma once

namespace numora {

// The text with this number, or an empty text when there is none. Texts stay valid for the
// whole run (they live in the program's constant table). Number 0 gives the empty text.
const char* LoadText(int number);

// The error prefix and the caption of error boxes (fixed texts, not in the table).
inline constexpr const char* kErrorPrefix = "ERROR: ";
inline constexpr const char* kErrorCaption = "Error...";
inline constexpr const char* kProgramClassName = "NUMORA";

}  // namespace numora
