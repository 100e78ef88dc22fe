// The state of key entry every key handler shares: the f and g prefixes, the number being
// keyed, the error state and a running program's stop.
#pragma once

#include <string>

#include "engine/engine.h"

namespace numora {

// A new number lifts the stack first when the lift is enabled.
void LiftForNewNumber(Engine& e);
// Stops a running program (a character no key took, a menu opened, Shift+F1).
void StopProgram(Engine& e);
// Leaves the error state.
void ClearError(Engine& e);
// Clears a pending f or g prefix and its annunciator.
void ClearPrefix(Engine& e);
// The f and g keys.
void TogglePrefix(Engine& e, int code);
void ResetEntry(Engine& e);

// A value from outside the keys (a result a window offers) becomes X as a keyed number
// would: a pending prefix, an error or a number being keyed end, the stack lifts unless ENTER
// just copied X, and the key recorder (the paper tape) is told what came, by what. The one
// way such values reach X, so that whatever follows X's changes sees them: it is one step of
// Desfazer. Refused (false, nothing changed) in program mode and while a program runs.
bool PutValueInX(Engine& e, Real value, const std::string& what);

// The value of the number being keyed, read in the C locale.
Real NumberTextValue(const Engine& e);
// Shows the number being keyed as typed, with its exponent field.
void ShowTypedNumber(Engine& e);
// A digit key's number-entry effect: start a number or append the digit.
void DigitEntry(Engine& e, int digit);

// Paste: a number being keyed is finished as it stands, the stack lifts and X takes the
// value, as it takes a result; the next digit starts a new number.
void PasteValue(Engine& e, Real value);

}  // namespace numora
