// Errors: the numbered errors of the key handlers, math faults and their texts.
#pragma once

#include "engine/engine.h"

namespace numora {

// Errors reported by the key handlers (string-table numbers).
enum ErrorNumber : int {
  kErrNotInteger = 15020,
  kErrNotPositive = 15021,
  kErrArgumentOverflow = 15022,
  kErrArgumentUnderflow = 15023,
  kErrBadDate = 15024,
  kErrN = 15025,
  kErrNj = 15026,
  kErrCashFlows = 15027,
  kErrCannotSolveI = 15028,
  kErrCannotSolveIrr = 15029,
  kErrTooManySteps = 15030,
};

// Math library error types and floating-point exception codes carried by MathError.
enum MathFault : int {
  kMathDomain = 1,
  kMathSingularity = 2,
  kMathOverflow = 3,
  kMathUnderflow = 4,
  kMathTotalLoss = 5,
  kMathPartialLoss = 6,
  kMathStackOverflow = 7,
  kFpeIntDivide = 127,
  kFpeInvalid = 129,
  kFpeZeroDivide = 131,
  kFpeOverflow = 132,
  kFpeUnderflow = 133,
};

// A math fault: thrown where the computation fails, caught at the recovery point of the key
// (the dispatcher) or of the dialog that started the computation.
struct MathError {
  int code;
};

[[noreturn]] void RaiseMathError(int code);

// Shows "ERROR: " and the error's text and puts the engine in its error state.
void ShowError(Engine& e, int number);
// The text of an error number ("Erro Desconhecido" when it has none).
const char* ErrorText(int number);
// The message-box form of an error, for computations started from a dialog.
void ErrorBox(Engine& e, int number);
// What the key recovery point shows for a math fault.
void ShowMathError(Engine& e, int code);

}  // namespace numora
