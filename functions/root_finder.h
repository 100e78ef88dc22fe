// The bracketing root finder behind the rate solvers (i, IRR, YTM): widen a starting
// interval until the function changes sign across it, then narrow it to the root with
// Brent's method. Both work in the machine's reals and allocate nothing.
#pragma once

#include <type_traits>

#include "base/real.h"

namespace numora {

// A non-owning reference to a function of one real, such as a lambda that captures the
// parameters of the equation being solved. It must outlive the call it is passed to.
class RealFunction {
 public:
  template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, RealFunction> &&
           std::is_invocable_r_v<Real, const F&, Real>)
      RealFunction(const F& function)  // NOLINT: implicit on purpose, callers pass lambdas
      : object_(static_cast<const void*>(&function)), call_(&Call<F>) {}

  Real operator()(Real x) const { return call_(object_, x); }

 private:
  template <typename F>
  static Real Call(const void* object, Real x) {
    return (*static_cast<const F*>(object))(x);
  }

  const void* object_;
  Real (*call_)(const void*, Real);
};

// The value FindRoot returns when it gives up; every meaningful rate lies above -1.
inline constexpr Real kRootNotFound = -2.0L;
// What the rate searches use: the lowest rate handed to the function (-1 + 10 * 2^-52, just
// above the rate at which discounting divides by zero) and the absolute tolerance 10 * 2^-52.
inline constexpr Real kRateLowerLimit = -1.0L + 10.0L * 0x1p-52L;
inline constexpr Real kRateTolerance = 10.0L * 0x1p-52L;

// Evaluates f at x1, then at x2, and widens [x1, x2] away from its end with the smaller
// |f| by 1.6 times its width per pass, at most 50 passes, never below lower. Leaves the
// last bracket and its values in x1, x2, f1, f2. Returns true when f1 * f2 < 0.
bool ExpandBracket(RealFunction f, Real lower, Real& x1, Real& x2, Real& f1, Real& f2);

// Brent's method on the bracket [a, b] with fa = f(a), fb = f(b): the root to within the
// absolute tolerance tol (plus a relative part), or kRootNotFound when fa and fb have the
// same sign or 100 iterations do not converge.
Real FindRoot(RealFunction f, Real a, Real b, Real fa, Real fb, Real tol);

}  // namespace numora
