// The texts the viewers and the editors show for a register: the display form of a value
// (display text and exponent) in the shapes each window asks for, and the full-precision
// form an edit field shows while it is being edited. No Qt: the windows only place them.
#pragma once

#include <array>
#include <string>

#include "engine/machine_state.h"

namespace numora {

inline constexpr int kStackRows = 5;      // X, Y, Z, T, LAST X
inline constexpr int kFinRegRows = 6;     // n, i, PV, PMT, FV, payment mode
inline constexpr int kStatRows = 6;       // R1 .. R6
inline constexpr int kFieldTextMax = 22;  // characters an edit field holds

// "text exponent": the display text of FormatForDisplay and its exponent, joined by a blank
// (so a value without exponent ends in one blank).
std::string DisplayForm(const EngineState& s, Real v);
// The rate field of the cash-flow editor: three integer places and five decimals.
std::string RateForm(const EngineState& s, Real ratePercent);
// TEXT_DIGITS significant digits with the user's decimal separator and no group separators
// ("1234,5" under a decimal comma), as Copy X writes them: the field reads back what it shows.
std::string FullPrecisionForm(const EngineState& s, Real v);

// One stack-viewer line: the display text with fixDigits decimals and the user's separators
// (never the scientific display mode) and a blank, then the exponent and a blank when there
// is one. A line longer than fieldChars is written again in scientific form.
std::string StackViewerLine(const EngineState& s, Real v, int fieldChars);

// X, Y, Z, T and LAST X, in that order.
std::array<std::string, kStackRows> StackViewerLines(const MachineState& m, const EngineState& s,
                                                     int fieldChars);
// n, i as a percentage, PV, PMT, FV and "BEGIN" or "END".
std::array<std::string, kFinRegRows> FinRegViewerLines(const MachineState& m, const EngineState& s);
// The statistics sums R1 .. R6.
std::array<std::string, kStatRows> StatViewerLines(const MachineState& m, const EngineState& s);

}  // namespace numora
