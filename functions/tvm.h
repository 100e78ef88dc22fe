// Time value of money: the five solvers of the level-annuity equation
//
//   PV * F + PMT * (1 + i * S) * (1 - v) / i + FV * v = 0,   v = (1 + i)^-k,
//
// where k is the whole part of n, S is 1 for payments at the beginning of each period, and F
// the odd-period factor of the fraction of n (simple interest, or compound when asked).
// Amounts are signed: money received is positive, money paid out negative. Rates are
// fractions per period. The solvers take and return plain values and allocate nothing;
// a result without a real value or beyond the reals raises a math error.
#pragma once

#include "base/real.h"

namespace numora {

// (1 + rate)^exponent: the growth factor of the time-value formulas, through the same power
// function as y^x. So at a rate of -100 % a zero base raised to -k (or to 0) is a domain
// error, like a negative base with a fractional exponent; an overflow is a math error too.
// Near a zero rate (|rate| < 1e-4) it is e^(exponent * ln(1 + rate)) with the logarithm taken
// without rounding 1 + rate, so a rate of 1e-16 still grows a sum.
Real GrowthFactor(Real rate, Real exponent);

// |rate| < 1e-4 per period: where 1 + rate rounds away digits of the rate, so that the closed
// forms are taken through ln(1 + rate) and e^x - 1 instead.
bool IsNearZeroRate(Real rate);

// (1 + rate)^exponent - 1 without the cancellation of the subtraction near a zero rate.
Real GrowthLess1(Real rate, Real exponent);

// The number of periods, rounded up to whole periods unless it exceeds a whole number by at
// most 0.005 (a negative n is truncated toward zero); at a zero rate, -(FV + PV) / PMT.
Real SolveN(Real i, Real pv, Real pmt, Real fv, int begin);

// What the rate search needs of the equation: n (used whole, no odd period), the amounts and
// the payment timing.
struct TvmParameters {
  Real n = 0;
  Real pv = 0;
  Real pmt = 0;
  Real fv = 0;
  int begin = 0;
};

// The left side of the equation at the given rate, with n as the exponent.
Real TvmResidual(const TvmParameters& p, Real rate);

// The periodic rate as a fraction, or a value below -1 (kRootNotFound) when no rate can be
// found: a negative n, amounts that do not change sign (zero counts as negative), or a search
// that fails. A rate within 1e-8 of zero is returned as exactly 0. Note the order: PMT
// before PV.
Real SolveRate(Real n, Real pmt, Real pv, Real fv, int begin);

// PV, PMT and FV; oddCompound chooses compound (1) or simple (0) interest for the odd period.
Real SolvePV(Real n, Real i, Real pmt, Real fv, int begin, int oddCompound);
Real SolvePMT(Real n, Real i, Real pv, Real fv, int begin, int oddCompound);
Real SolveFV(Real n, Real i, Real pv, Real pmt, int begin, int oddCompound);

}  // namespace numora
