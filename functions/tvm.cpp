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

// The present value of k payments of 1 at the end of each period: (1 - v) / i.
Real AnnuityFactor(Real i, Real k) {
  return CheckedDivide(1 - GrowthFactor(i, -k), i);
}

// 0 for an exact zero, so that no result shows as -0.
Real NoNegativeZero(Real r) {
  return r == 0 ? 0.0L : r;
}

}  // namespace

Real GrowthFactor(Real rate, Real exponent) {
  return Power(1 + rate, exponent);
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
  const Real logEnd = CheckedLog(-pmt - (i * s) * pmt + fv * i);
  const Real logStart = CheckedLog((-pv) * i - pmt - (i * s) * pmt);
  const Real n = CheckedDivide(logEnd - logStart, CheckedLog(1 + i));
  Real m;
  const Real g = std::modf(n, &m);
  return g > kWholePeriodSlack ? m + 1 : m;
}

Real TvmResidual(const TvmParameters& p, Real x) {
  const Real a = CheckedDivide(1 - GrowthFactor(x, -p.n), x);
  const Real r = p.pv + a * ((x * p.begin + 1) * p.pmt) + GrowthFactor(x, -p.n) * p.fv;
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
  const Real v = GrowthFactor(i, -t.k);
  const Real p = CheckedDivide(pv + v * fv, AnnuityFactor(i, t.k) * (i * s + 1));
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
