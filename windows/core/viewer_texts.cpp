/*
 * Formats register values as the strings the viewers and editors show. Each function lets the
 * engine's formatter fill a local buffer and an exponent part, then joins the two into a string of
 * its own. Most go through FormatForDisplay and JoinParts; the stack viewer and the rate field
 * call FormatNumber with limits of their own. Nothing here changes the machine or engine state.
 */
#include "windows/core/viewer_texts.h"

#include "base/format.h"
#include "base/number_text.h"
#include "engine/display.h"
#include "engine/texts.h"

namespace numora {
namespace {

// Display text, a blank, and the exponent when there is one; the suffix follows.
std::string JoinParts(const char* text, const char* exponent, const char* suffix) {
  std::string line = text;
  // The blank is added even when the exponent is empty, so "12,5" with no suffix gives "12,5 ".
  line += ' ';
  line += exponent;
  line += suffix;
  return line;
}

std::string StackForm(const EngineState& s, Real v, int fixedLimit) {
  // Starts as an empty string, which the test below reads as no exponent.
  char exponent[kFormatPartSize] = {};
  char buffer[kFormatTextSize];
  const char* text =
      FormatNumber(buffer, v, fixedLimit, s.modes.fixDigits, s.separators.thousandsSep,
                   s.separators.decimalSep, nullptr, nullptr, exponent);
  // Copied before return, because the text may lie in the local buffer.
  std::string line = text;
  line += ' ';
  if (exponent[0] != '\0') {
    line += exponent;
    line += ' ';
  }
  return line;
}

}  // namespace

std::string DisplayForm(const EngineState& s, Real v) {
  char exponent[kFormatPartSize] = {};
  char buffer[kFormatTextSize];
  const char* text = FormatForDisplay(buffer, s, v, nullptr, nullptr, exponent);
  return JoinParts(text, exponent, "");
}

std::string RateForm(const EngineState& s, Real ratePercent) {
  char exponent[kFormatPartSize] = {};
  char buffer[kFormatTextSize];
  // The 3 and 5 are fixed here instead of coming from s.modes, so the user's choice of decimals
  // does not alter a rate; only the separators do.
  const char* text = FormatNumber(buffer, ratePercent, 3, 5, s.separators.thousandsSep,
                                  s.separators.decimalSep, nullptr, nullptr, exponent);
  return JoinParts(text, exponent, "");
}

std::string FullPrecisionForm(const EngineState& s, Real v) {
  return PersonNumberText(v, TEXT_DIGITS, s.separators.decimalSep);
}

std::string StackViewerLine(const EngineState& s, Real v, int fieldChars) {
  std::string line = StackForm(s, v, FIXED_LIMIT);
  // The closing blank counts too: with fieldChars 12, eleven characters and the blank still fit,
  // and one more switches to the second form. That form is not measured again.
  if (static_cast<int>(line.size()) > fieldChars) line = StackForm(s, v, 1);
  return line;
}

std::array<std::string, kStackRows> StackViewerLines(const MachineState& m, const EngineState& s,
                                                     int fieldChars) {
  // Each value is fitted by itself, so one row may be scientific while its neighbours are not.
  return {StackViewerLine(s, m.x, fieldChars), StackViewerLine(s, m.y, fieldChars),
          StackViewerLine(s, m.z, fieldChars), StackViewerLine(s, m.t, fieldChars),
          StackViewerLine(s, m.lastX, fieldChars)};
}

std::array<std::string, kFinRegRows> FinRegViewerLines(const MachineState& m,
                                                       const EngineState& s) {
  char exponent[kFormatPartSize] = {};
  char buffer[kFormatTextSize];
  // finI holds a fraction: 0.015 is shown as 1.5 percent.
  const char* percent = FormatForDisplay(buffer, s, m.finI * 100, nullptr, nullptr, exponent);
  std::string rate = JoinParts(percent, exponent, "% ");
  return {DisplayForm(s, m.finN),
          std::move(rate),
          DisplayForm(s, m.finPV),
          DisplayForm(s, m.finPMT),
          DisplayForm(s, m.finFV),
          std::string(LoadText(s.modes.beginMode ? kTextBegin : kTextEnd)) + ' '};
}

std::array<std::string, kStatRows> StatViewerLines(const MachineState& m, const EngineState& s) {
  std::array<std::string, kStatRows> lines;
  // Row k shows register k + 1, so row 0 is R1 and row 5 is R6; reg[0] is not shown.
  for (int k = 0; k < kStatRows; ++k) {
    char exponent[kFormatPartSize] = {};
    char buffer[kFormatTextSize];
    const char* text = FormatForDisplay(buffer, s, m.reg[k + 1], nullptr, nullptr, exponent);
    // With the suffix, a value without exponent ends in two blanks, one with an exponent in a
    // single blank.
    lines[k] = JoinParts(text, exponent, " ");
  }
  return lines;
}

}  // namespace numora
