// What the key codes of resources/codes/codes.h tell about their keys.
#pragma once

#include "resources/codes/codes.h"

namespace numora {

// True for the 39 codes of the key pad (10..49 without 46).
bool IsKeyCode(int code);
// The digit printed on a digit key, or -1 for any other key.
int KeyDigit(int code);
// The digit key that carries digit d (0..9).
int DigitKey(int digit);
bool IsArithmeticKey(int code);
bool IsFinancialKey(int code);

// How a key's face or a legend reads written out (KeyLabelText, FLegendText or GLegendText of
// a key: "×", "PMT", "√x"), or an empty text for a number without one.
const char* ShownKeyName(int control);

}  // namespace numora
