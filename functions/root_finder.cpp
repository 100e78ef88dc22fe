#include "functions/root_finder.h"

#include <cmath>

namespace numora {
namespace {

constexpr Real kGrowth = static_cast<Real>(1.6);  // the double 1.6, widened
constexpr int kExpansionPasses = 50;
constexpr int kIterationLimit = 100;
// The relative part of the convergence tolerance: 20 * 2^-52 (exact in a float too).
constexpr Real kRelativePrecision = 20.0L * 0x1p-52L;

}  // namespace

bool ExpandBracket(RealFunction f, Real lower, Real& x1, Real& x2, Real& f1, Real& f2) {
  f1 = f(x1);
  f2 = f(x2);
  for (int pass = 1; pass <= kExpansionPasses; ++pass) {
    if (f1 * f2 < 0) return true;
    if (std::fabs(f1) < std::fabs(f2)) {
      x1 = x1 + kGrowth * (x1 - x2);
      if (x1 < lower) x1 = lower;
      f1 = f(x1);
    } else {
      x2 = x2 + kGrowth * (x2 - x1);
      if (x2 < lower) x2 = lower;
      f2 = f(x2);
    }
  }
  return false;
}

Real FindRoot(RealFunction f, Real a, Real b, Real fa, Real fb, Real tol) {
  if (fa * fb > 0) return kRootNotFound;
  // b is the best estimate, a the previous one, c the end that keeps the root bracketed
  // against b; d is the last step and e the one before it.
  Real c = b;
  Real fc = fb;
  Real d = b - a;
  Real e = d;
  for (int iteration = 1; iteration <= kIterationLimit; ++iteration) {
    if (fb * fc > 0) {
      c = a;
      fc = fa;
      d = b - a;
      e = d;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const Real tol1 = kRelativePrecision * std::fabs(b) + tol / 2;
    const Real xm = (c - b) * 0.5L;
    if (std::fabs(xm) <= tol1 || fb == 0) return b;

    bool interpolated = false;
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const Real s = fb / fa;
      Real p;
      Real q;
      if (a == c) {  // only two distinct points: a secant step
        p = 2 * xm * s;
        q = 1 - s;
      } else {  // inverse quadratic interpolation through a, b and c
        q = fa / fc;
        const Real r = fb / fc;
        p = s * (2 * xm * q * (q - r) - (b - a) * (r - 1));
        q = (q - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      const Real min1 = 3 * xm * q - std::fabs(tol1 * q);
      const Real min2 = std::fabs(e * q);
      if (2 * p < (min1 < min2 ? min1 : min2)) {
        e = d;
        d = p / q;
        interpolated = true;
      }
    }
    if (!interpolated) {  // bisection
      d = xm;
      e = d;
    }

    a = b;
    fa = fb;
    if (std::fabs(d) > tol1)
      b = b + d;
    else
      b = xm > 0 ? b + tol1 : b - tol1;
    fb = f(b);
  }
  return kRootNotFound;
}

}  // namespace numora
