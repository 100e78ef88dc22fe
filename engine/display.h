// The engine's side of the display: what it sends to the display window.
#pragma once

#include <cstdint>

#include "base/format.h"
#include "base/number_text.h"
#include "engine/engine.h"

namespace numora {

inline constexpr Real kDisplayMax = 9.999999999E+999L;
inline constexpr Real kDisplayMin = 9.999999999E-999L;

// The formatter with the display settings of the engine: fixed or scientific, fixDigits.
inline const char* FormatForDisplay(char* text, const EngineState& s, Real v,
                                    char* intPart = nullptr, char* fracPart = nullptr,
                                    char* expPart = nullptr) {
  return FormatShown(text, v, s.modes.sciDisplay != 0, s.modes.fixDigits, s.separators.thousandsSep,
                     s.separators.decimalSep, intPart, fracPart, expPart);
}

// Formats X for the display, clamps it to the display's exponent range and shows it. The
// parts used are copied to the buffers given (kFormatPartSize characters each, may be null).
void ShowX(Engine& e, char* intPart = nullptr, char* fracPart = nullptr, char* expPart = nullptr);
// Hides the exponent field, then shows the text.
void ShowText(Engine& e, const char* text);
void ShowExponent(Engine& e, int value, char sign);
void HideExponent(Engine& e);
// Sends the bits (or keeps them pending) and derives BEGIN, D.MY and C from them.
void SetAnnunciators(Engine& e, uint16_t bits);
uint16_t ReadAnnunciators(Engine& e);
void RepaintDisplay(Engine& e);
// The Off key.
void RequestClose(Engine& e);
// Re-reads the three separators from the system and rewrites the displayed text with them.
void ReadSeparators(Engine& e);
// The separators and currency symbol a person's numbers are read with (the editors, Paste).
// The currency symbol's text lives in s.
NumberSeparators UserSeparators(const EngineState& s);

}  // namespace numora
