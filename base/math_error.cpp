/*
 * Throws the given code as a MathError, never returning to the caller.
 */
#include "base/math_error.h"

namespace numora {

void RaiseMathError(int code) {
  throw MathError{code};
}

}  // namespace numora
