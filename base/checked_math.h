// Arithmetic that reports faults as math errors instead of producing infinities or NaNs.
// Each check sits right at the operation, so a register that is about to receive a result
// stays unchanged when the operation fails.
#pragma once

#include <cmath>

#include "base/math_error.h"
#include "base/real.h"

namespace numora {

// An infinite result from finite operands is an overflow; a NaN an invalid operation.
inline Real CheckedResult(Real r) {
  if (std::isnan(r)) RaiseMathError(kFpeInvalid);
  if (std::isinf(r)) RaiseMathError(kFpeOverflow);
  return r;
}

inline Real CheckedAdd(Real a, Real b) {
  return CheckedResult(a + b);
}
inline Real CheckedSubtract(Real a, Real b) {
  return CheckedResult(a - b);
}
// A zero product is always positive zero.
inline Real CheckedMultiply(Real a, Real b) {
  Real r = CheckedResult(a * b);
  return r == 0 ? 0.0L : r;
}
inline Real CheckedDivide(Real a, Real b) {
  if (b == 0) RaiseMathError(a == 0 || std::isnan(a) ? kFpeInvalid : kFpeZeroDivide);
  return CheckedResult(a / b);
}

}  // namespace numora
