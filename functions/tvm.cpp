#include "functions/tvm.h"

#include <cmath>

#include "base/checked_math.h"
#include "base/math_error.h"
#include "functions/elementary.h"
#include "functions/root_finder.h"

namespace numora {
namespace {

constexpr Real kZeroRate = static_cast<Real>(1e-30);          // |i| below it is a zero rate
constexpr Real kOddPeriod = static_cast<Real>(0.001);         // smaller fractions of n are none
constexpr Real kWholePeriodSlack = static_cast<Real>(0.005);  // n rounding
constexpr Real kRateSnap = static_cast<Real>(1e-8);           // rates this close to 0 are 0
constexpr Real kRateStart = static_cast<Real>(0.00009);
constexpr Real kRateStartWidth = static_cast<Real>(0.008);
// Below this rate per period 1 + i loses the rate's digits and 1 - (1 + i)^-k cancels: the
// factors are then taken through ln(1 + i) and e^x - 1, which keep them. From it upward the
// closed forms are exact to a few units in the last place of a real and are kept as they are.
constexpr Real kSmallRate = static_cast<Real>(1e-4);
// The rate search starts at 0.00009 and steps by absolute amounts of about 2e-15, so its
// residual needs the exact forms only where the closed forms' noise reaches that step.
constexpr Real kSmallSearchRate = static_cast<Real>(1e-6);

// The natural logarithm; a negative argument or zero is a math error.
Real CheckedLog(Real x) {
  if (std::isnan(x) || x < 0) RaiseMathError(kMathDomain);
  if (x == 0) RaiseMathError(kMathSingularity);
  return CheckedResult(std::log(x));
}

// n split into its whole periods k (toward zero) and the odd period f.
struct Periods {
  Real k;
  Real f;
};
Periods SplitPeriods(Real n) {
  Periods p;
  p.f = std::modf(n, &p.k);
  return p;
}

bool HasOddPeriod(Real f) {
  return std::fabs(f) > kOddPeriod;
}

// The factor by which the odd period grows PV: (1 + i)^f when compounded, 1 + i * f when it
// earns simple interest.
Real OddPeriodFactor(Real i, Real f, int oddCompound) {
  if (!HasOddPeriod(f)) return 1;
  return oddCompound ? GrowthFactor(i, f) : CheckedResult(1 + i * f);
}

bool IsZeroRate(Real i) {
  return std::fabs(i) < kZeroRate;
}

// exponent * ln(1 + rate), with ln(1 + rate) taken without rounding 1 + rate.
Real LogGrowth(Real rate, Real exponent) {
  if (std::isnan(rate) || std::isnan(exponent)) RaiseMathError(kMathDomain);
  return exponent == 0 ? 0 : exponent * std::log1p(rate);
}

// e^x for a growth factor: beyond the reals is an overflow, as for the power function.
Real CheckedGrowth(Real x) {
  const Real r = std::exp(x);
  if (std::isinf(r)) RaiseMathError(kMathOverflow);
  return r;
}

// 1 - (1 + i)^-k: the part of a sum that k periods of discounting take away.
Real DiscountShare(Real i, Real k) {
  if (!IsNearZeroRate(i)) return 1 - GrowthFactor(i, -k);
  const Real r = -std::expm1(LogGrowth(i, -k));
  if (std::isinf(r)) RaiseMathError(kMathOverflow);
  return r;
}

// The present value of k payments of 1 at the end of each period: (1 - v) / i.
Real AnnuityFactor(Real i, Real k) {
  return CheckedDivide(DiscountShare(i, k), i);
}

// ln(A) - ln(B) for the term solve, where A - B = i * (PV + FV): near a zero rate A and B
// agree in most digits and the difference of their logarithms cancels, so it is taken as
// ln(1 + i * (PV + FV) / B). The logarithms' errors for A and B are raised as before.
Real LogRatioOfEnds(Real end, Real start, Real i, Real pvPlusFv) {
  if (std::isnan(end) || end < 0) RaiseMathError(kMathDomain);
  if (end == 0 || start == 0) RaiseMathError(kMathSingularity);
  if (std::isnan(start) || start < 0) RaiseMathError(kMathDomain);
  const Real ratio = i * pvPlusFv / start;
  if (!IsNearZeroRate(i) || !(ratio > -1) || std::isinf(ratio))
    return CheckedLog(end) - CheckedLog(start);
  return CheckedResult(std::log1p(ratio));
}

// 0 for an exact zero, so that no result shows as -0.
Real NoNegativeZero(Real r) {
  return r == 0 ? 0.0L : r;
}

}  // namespace

bool IsNearZeroRate(Real i) {
  return std::fabs(i) < kSmallRate;
}

Real GrowthFactor(Real rate, Real exponent) {
  if (!IsNearZeroRate(rate)) return Power(1 + rate, exponent);
  return CheckedGrowth(LogGrowth(rate, exponent));
}

Real GrowthLess1(Real rate, Real exponent) {
  if (!IsNearZeroRate(rate)) return CheckedSubtract(GrowthFactor(rate, exponent), 1);
  const Real r = std::expm1(LogGrowth(rate, exponent));
  if (std::isinf(r)) RaiseMathError(kMathOverflow);
  return r;
}

Real SolveN(Real i, Real pv, Real pmt, Real fv, int begin) {
  const Real s = begin > 0 ? 1 : 0;
  if (IsZeroRate(i)) {
    if (std::fabs(pmt) < kZeroRate) return 0;
    const Real r = CheckedDivide(fv + pv, pmt);
    return std::fabs(r) < kWholePeriodSlack ? 0 : -r;
  }
  // The logarithms need positive arguments: turn the signs so that the second one is.
  const Real a = (-pv) * i - pmt - (i * s) * pmt;
  if (a < 0) {
    pv = -pv;
    pmt = -pmt;
    fv = -fv;
  }
  const Real end = -pmt - (i * s) * pmt + fv * i;
  const Real start = (-pv) * i - pmt - (i * s) * pmt;
  const Real logRatio = LogRatioOfEnds(end, start, i, pv + fv);
  const Real logGrowth = IsNearZeroRate(i) ? std::log1p(i) : CheckedLog(1 + i);
  const Real n = CheckedDivide(logRatio, logGrowth);
  Real m;
  const Real g = std::modf(n, &m);
  return g > kWholePeriodSlack ? m + 1 : m;
}

Real TvmResidual(const TvmParameters& p, Real x) {
  // Down to kSmallSearchRate the closed forms stay, so the search takes the path it always
  // took for ordinary rates.
  const bool nearZero = std::fabs(x) < kSmallSearchRate;
  const Real v = nearZero ? GrowthFactor(x, -p.n) : Power(1 + x, -p.n);
  const Real a = CheckedDivide(nearZero ? DiscountShare(x, p.n) : 1 - v, x);
  const Real r = p.pv + a * ((x * p.begin + 1) * p.pmt) + v * p.fv;
  return CheckedResult(r);
}

Real SolveRate(Real n, Real pmt, Real pv, Real fv, int begin) {
  const TvmParameters p{n, pv, pmt, fv, begin};
  if (n < 0) return kRootNotFound;
  // The equation has a root only when the amounts change sign; zero counts as negative.
  const bool allPositive = pv >= kZeroRate && pmt >= kZeroRate && fv >= kZeroRate;
  const bool noPositive = pv <= kZeroRate && pmt <= kZeroRate && fv <= kZeroRate;
  if (allPositive || noPositive) return kRootNotFound;

  const auto residual = [&p](Real x) { return TvmResidual(p, x); };
  Real x1 = kRateStart;
  Real x2 = x1 + kRateStartWidth;
  Real f1, f2;
  ExpandBracket(residual, kRateLowerLimit, x1, x2, f1, f2);
  const Real r = FindRoot(residual, x1, x2, f1, f2, kRateTolerance);
  return std::fabs(r) < kRateSnap ? 0 : r;
}

Real SolvePMT(Real n, Real i, Real pv, Real fv, int begin, int oddCompound) {
  const Periods t = SplitPeriods(n);
  const Real s = begin ? 1 : 0;
  if (IsZeroRate(i)) {
    if (std::fabs(t.k) < kZeroRate) return 0;
    return NoNegativeZero(CheckedDivide(-(pv + fv), t.k));  // the odd period is ignored
  }
  if (HasOddPeriod(t.f)) pv = CheckedMultiply(pv, OddPeriodFactor(i, t.f, oddCompound));
  // PV + v * FV; near a zero rate v is close to 1 and the sum is taken as
  // (PV + FV) - FV * (1 - v), so that a loan repaid at its face value keeps its digits.
  const Real owed =
      IsNearZeroRate(i) ? (pv + fv) - fv * DiscountShare(i, t.k) : pv + GrowthFactor(i, -t.k) * fv;
  const Real p = CheckedDivide(owed, AnnuityFactor(i, t.k) * (i * s + 1));
  return NoNegativeZero(-p);
}

Real SolveFV(Real n, Real i, Real pv, Real pmt, int begin, int oddCompound) {
  const Periods t = SplitPeriods(n);
  const Real s = begin ? 1 : 0;
  if (IsZeroRate(i)) {
    const Real q = CheckedResult(-(t.k * pmt + pv));
    return std::fabs(q) <= kZeroRate ? 0 : q;
  }
  const Real payments = CheckedResult(AnnuityFactor(i, t.k) * ((i * s + 1) * pmt));
  if (HasOddPeriod(t.f)) pv = CheckedMultiply(OddPeriodFactor(i, t.f, oddCompound), pv);
  const Real q = CheckedDivide(pv + payments, GrowthFactor(i, -t.k));
  return NoNegativeZero(-q);
}

Real SolvePV(Real n, Real i, Real pmt, Real fv, int begin, int oddCompound) {
  const Periods t = SplitPeriods(n);
  const Real s = begin ? 1 : 0;
  if (IsZeroRate(i)) {
    const Real q = CheckedResult(-(pmt * t.k + fv));
    return std::fabs(q) <= kZeroRate ? 0 : q;
  }
  Real total =
      CheckedResult(((i * s + 1) * pmt) * AnnuityFactor(i, t.k) + GrowthFactor(i, -t.k) * fv);
  if (HasOddPeriod(t.f)) total = CheckedDivide(total, OddPeriodFactor(i, t.f, oddCompound));
  return NoNegativeZero(-total);
}

}  // namespace numora
