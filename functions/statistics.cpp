#include "functions/statistics.h"

#include "base/checked_math.h"
#include "base/math_error.h"
#include "functions/elementary.h"

namespace numora {
namespace {

constexpr Real kSquareRootPower = 0.5L;
constexpr Real kSquarePower = 2;

// Every statistic that divides by zero lacks the data it needs (no pairs, one pair, equal x
// values): that is a division by zero, even when the numerator is zero as well.
Real DivideBy(Real numerator, Real divisor) {
  if (divisor == 0) RaiseMathError(kFpeZeroDivide);
  return CheckedDivide(numerator, divisor);
}

Real Sub(Real a, Real b) {
  return CheckedSubtract(a, b);
}
Real Mul(Real a, Real b) {
  return CheckedMultiply(a, b);
}

// (n Σv² − Σv Σv) / ((n − 1) n), raised to the power 0.5.
Real SampleDeviation(Real n, Real sum, Real sumSquares) {
  const Real spread = Sub(Mul(n, sumSquares), Mul(sum, sum));
  return Power(DivideBy(spread, Mul(Sub(n, 1), n)), kSquareRootPower);
}

// Σv² − (Σv)² / n, the square through the power function.
Real CenteredSquares(Real n, Real sum, Real sumSquares) {
  return Sub(sumSquares, DivideBy(Power(sum, kSquarePower), n));
}

}  // namespace

StatisticsSums AddPair(const StatisticsSums& s, Real x, Real y) {
  return {CheckedAdd(s.n, 1),    CheckedAdd(x, s.sumX),          CheckedAdd(Mul(x, x), s.sumX2),
          CheckedAdd(y, s.sumY), CheckedAdd(Mul(y, y), s.sumY2), CheckedAdd(Mul(x, y), s.sumXY)};
}

StatisticsSums RemovePair(const StatisticsSums& s, Real x, Real y) {
  return {Sub(s.n, 1),    Sub(s.sumX, x),          Sub(s.sumX2, Mul(x, x)),
          Sub(s.sumY, y), Sub(s.sumY2, Mul(y, y)), Sub(s.sumXY, Mul(x, y))};
}

XYPair Means(const StatisticsSums& s) {
  return {DivideBy(s.sumX, s.n), DivideBy(s.sumY, s.n)};
}

XYPair StandardDeviations(const StatisticsSums& s) {
  const Real sx = SampleDeviation(s.n, s.sumX, s.sumX2);
  const Real sy = SampleDeviation(s.n, s.sumY, s.sumY2);
  return {sx, sy};
}

Real WeightedMean(const StatisticsSums& s) {
  return DivideBy(s.sumXY, s.sumX);
}

// The order of evaluation is fixed: Sxy, then the slope, the intercept and r.
RegressionLine LeastSquaresLine(const StatisticsSums& s) {
  const Real sxy = Sub(s.sumXY, DivideBy(Mul(s.sumX, s.sumY), s.n));
  const Real sxx = CenteredSquares(s.n, s.sumX, s.sumX2);
  const Real b = DivideBy(sxy, sxx);
  const Real a = Sub(DivideBy(s.sumY, s.n), Mul(b, DivideBy(s.sumX, s.n)));
  const Real syy = CenteredSquares(s.n, s.sumY, s.sumY2);
  const Real r = DivideBy(sxy, Power(Mul(sxx, syy), kSquareRootPower));
  return {a, b, r};
}

Real EstimateX(const RegressionLine& line, Real y) {
  return DivideBy(Sub(y, line.a), line.b);
}

Real EstimateY(const RegressionLine& line, Real x) {
  return CheckedAdd(Mul(line.b, x), line.a);
}

}  // namespace numora
