#include "functions/elementary.h"

#include <math.h>

#include <cmath>

#include "base/c_locale.h"
#include "base/checked_math.h"
#include "base/format.h"

// The long-double functions of the C library are called by their own names (powl, sqrtl,
// logl, modfl) so that no argument can silently go through the double versions.

namespace numora {
namespace {

constexpr Real kHundred = 100;

bool IsInteger(Real x) {
  return truncl(x) == x;
}

}  // namespace

Real Power(Real base, Real exponent) {
  if (std::isnan(base) || std::isnan(exponent)) RaiseMathError(kMathDomain);
  if (base == 0) {
    if (exponent > 0) return 0;
    RaiseMathError(kMathDomain);  // 0^0 and 0 to a negative power
  }
  if (exponent == 0) return 1;
  if (base < 0 && !IsInteger(exponent)) RaiseMathError(kMathDomain);
  const Real r = powl(base, exponent);
  if (std::isinf(r)) RaiseMathError(kMathOverflow);
  if (std::isnan(r)) RaiseMathError(kMathDomain);
  return r;  // a result too small for the real comes back as zero or subnormal
}

Real Exponential(Real x) {
  return Power(kExponentialBase, x);
}

Real SquareRoot(Real x) {
  if (x < 0 || std::isnan(x)) RaiseMathError(kMathDomain);
  return sqrtl(x);
}

Real Reciprocal(Real x) {
  return CheckedDivide(1, x);
}

Real NaturalLog(Real x) {
  if (x < 0 || std::isnan(x)) RaiseMathError(kMathDomain);
  if (x == 0) RaiseMathError(kMathSingularity);
  return CheckedResult(logl(x));
}

Real IntegerPart(Real x) {
  Real whole;
  modfl(x, &whole);
  return whole;
}

Real FractionPart(Real x) {
  Real whole;
  return modfl(x, &whole);
}

// The order of the operations is part of each definition: it decides the last bits.
Real Percent(Real y, Real x) {
  return CheckedDivide(CheckedMultiply(y, x), kHundred);
}

Real DeltaPercent(Real y, Real x) {
  return CheckedMultiply(CheckedDivide(CheckedSubtract(x, y), y), kHundred);
}

Real PercentOfTotal(Real y, Real x) {
  return CheckedMultiply(CheckedDivide(x, y), kHundred);
}

bool FactorialArgument(Real x, int& k) {
  if (std::isnan(x)) return false;
  Real whole;
  const Real fraction = modfl(x, &whole);
  if (fabsl(fraction) > kFactorialTolerance) return false;
  if (whole < 0 || whole > kFactorialLimit) return false;
  k = static_cast<int>(whole);
  return true;
}

Real Factorial(int k) {
  // 1000! is about 4.02E2567, well inside the range of the 80-bit real.
  Real product = 1;
  for (int factor = k; factor >= 2; --factor) product *= factor;
  return product;
}

Real RoundToDisplay(Real x, bool scientific, int decimals, char group, char decimal) {
  char integer[kFormatPartSize];
  char fraction[kFormatPartSize];
  char exponent[kFormatPartSize];
  FormatShown(nullptr, x, scientific, decimals, group, decimal, integer, fraction, exponent);
  // Settings the formatter refuses give empty parts: nothing to round to, X stays.
  if (integer[0] == '\0') return x;

  // The displayed integer digits without the group separators between them.
  char digits[kFormatPartSize];
  int count = 0;
  for (const char* p = integer; *p; ++p) {
    if (*p >= '0' && *p <= '9') digits[count++] = *p;
  }
  digits[count] = '\0';

  const char* sign = std::signbit(x) ? "-" : "";
  char text[4 * kFormatPartSize];
  if (exponent[0] != '\0')
    FormatC(text, sizeof text, "%s%s.%sE%s", sign, digits, fraction, exponent);
  else
    FormatC(text, sizeof text, "%s%s.%s", sign, digits, fraction);
  return ReadRealC(text);
}

}  // namespace numora
