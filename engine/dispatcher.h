// The key dispatcher: every key of every origin, number entry and the prefixes.
#pragma once

#include "engine/engine.h"

namespace numora {

// Handles one key code. The shell sets keySource before the call. A key recorder, when the
// engine has one, is told of the key afterwards.
void DispatchKey(Engine& e, int code);
// The backspace command (Backspace and Left arrow), handled outside DispatchKey.
void BackspaceKey(Engine& e);
// Stops a running program (a character no key took, a menu opened, Shift+F1).
void StopProgram(Engine& e);
// Leaves the error state.
void ClearError(Engine& e);
// Clears a pending f or g prefix and its annunciator.
void ClearPrefix(Engine& e);
// The f and g keys.
void TogglePrefix(Engine& e, int code);
void ResetEntry(Engine& e);

// The value of the number being keyed, read in the C locale.
Real NumberTextValue(const Engine& e);
// Shows the number being keyed as typed, with its exponent field.
void ShowTypedNumber(Engine& e);
// A digit key's number-entry effect: start a number or append the digit.
void DigitEntry(Engine& e, int digit);

}  // namespace numora
