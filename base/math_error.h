// The failures a computation reports: the numbered errors of the calculator and the math
// faults thrown where a computation breaks down.
#pragma once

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

}  // namespace numora
