// The stack functions without financial meaning, as plain routines on reals: percentages,
// powers and roots, the natural logarithm, integer and fraction parts, the factorial and the
// rounding of a number to what the display shows. All of them work in 80-bit precision.
// A failing computation raises a math error (RaiseMathError) before it returns anything, so
// the caller has changed nothing yet.
#pragma once

#include "base/real.h"

namespace numora {

// The base of e^x: the double nearest e, widened to 80 bits. e^x goes through the same power
// function as y^x, so 1 e^x gives exactly this value.
inline constexpr Real kExponentialBase = static_cast<Real>(2.718281828459045);

inline constexpr int kFactorialLimit = 1000;
// How far from an integer the argument of n! may be.
inline constexpr Real kFactorialTolerance = 1e-30L;

// base raised to exponent, with the C library's rules for the special cases: base^0 = 1 for a
// nonzero base, 0^exponent = 0 for a positive exponent, a negative base only with an integer
// exponent. 0^0, 0 to a negative power and a negative base with a fractional exponent are
// domain errors; a result beyond the range of the real is an overflow.
Real Power(Real base, Real exponent);
// kExponentialBase raised to x.
Real Exponential(Real x);
// Domain error for a negative x.
Real SquareRoot(Real x);
// Division by zero for x = 0.
Real Reciprocal(Real x);
// Domain error for a negative x, singularity for zero.
Real NaturalLog(Real x);
// x truncated toward zero, and what remains, with the sign of x.
Real IntegerPart(Real x);
Real FractionPart(Real x);

// x percent of y: (y * x) / 100.
Real Percent(Real y, Real x);
// The change from y to x in percent: ((x - y) / y) * 100.
Real DeltaPercent(Real y, Real x);
// x as a percentage of the total y: (x / y) * 100.
Real PercentOfTotal(Real y, Real x);

// True when x is an integer from 0 to kFactorialLimit (within kFactorialTolerance); k then
// holds it.
bool FactorialArgument(Real x, int& k);
// k! for 0 <= k <= kFactorialLimit, multiplied from k down to 2.
Real Factorial(int k);

// x rounded to exactly the number the display shows for it with the display setting given
// (fixed or scientific, decimals, separators), with the sign of x.
Real RoundToDisplay(Real x, bool scientific, int decimals, char group, char decimal);

}  // namespace numora
