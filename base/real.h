// The calculator's number type and the digit counts of its text form, shared by every part
// of both programs.
#pragma once

namespace numora {

// An 80-bit extended real: the machine's number type.
using Real = long double;

inline constexpr int FIXED_LIMIT = 9;   // integer digits shown before scientific notation
inline constexpr int TEXT_DIGITS = 15;  // significant digits of a real written as text

}  // namespace numora
