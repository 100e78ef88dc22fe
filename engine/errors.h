// Errors as the user sees them: on the display or in a message box.
#pragma once

#include "base/math_error.h"
#include "engine/engine.h"

namespace numora {

// Shows "ERROR: " and the error's text and puts the engine in its error state.
void ShowError(Engine& e, int number);
// The text of an error number ("Erro Desconhecido" when it has none).
const char* ErrorText(int number);
// The message-box form of an error, for computations started from a dialog.
void ErrorBox(Engine& e, int number);
// What the key recovery point shows for a math fault.
void ShowMathError(Engine& e, int code);

}  // namespace numora
