// Copy X and Paste: the Qt side only moves text to and from the clipboard; the writing and
// reading of the number are the core's ClipboardTextOf and ParseClipboardNumber, in the
// user's separators (UserSeparators of the engine).
#pragma once

#include <optional>

#include "base/number_text.h"
#include "engine/engine.h"

namespace numora {

// Puts X on the clipboard as plain UTF-8 text with the user's decimal separator.
void CopyX(const Engine& engine);
// The number the clipboard's text holds, when paste would accept it.
std::optional<Real> ClipboardNumber(const NumberSeparators& separators);
// Finishes a number being keyed, lifts the stack and stores the clipboard's number in X;
// false (nothing changed) when the clipboard holds no such number.
bool PasteIntoX(Engine& engine, const NumberSeparators& separators);

}  // namespace numora
