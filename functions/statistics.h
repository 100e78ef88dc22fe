// Two-variable statistics as plain routines on the six running sums: adding and removing a
// pair, the means, the standard deviations, the weighted mean and the least-squares line of
// y on x with the correlation coefficient. All in 80-bit arithmetic. A division by zero or a
// negative radicand raises a math error before anything is returned.
#pragma once

#include "base/real.h"

namespace numora {

// The sums as the storage registers R1..R6 hold them.
struct StatisticsSums {
  Real n = 0;
  Real sumX = 0;
  Real sumX2 = 0;
  Real sumY = 0;
  Real sumY2 = 0;
  Real sumXY = 0;
};

// The first statistics register (R1); the six sums follow it in order.
inline constexpr int kFirstSumRegister = 1;

// The sums with the pair (x, y) added, or taken out again.
StatisticsSums AddPair(const StatisticsSums& sums, Real x, Real y);
StatisticsSums RemovePair(const StatisticsSums& sums, Real x, Real y);

struct XYPair {
  Real x;
  Real y;
};

// The means of x and of y.
XYPair Means(const StatisticsSums& sums);
// The sample standard deviations of x and of y.
XYPair StandardDeviations(const StatisticsSums& sums);
// Σxy / Σx: the mean of the values keyed into Y weighted by the weights keyed into X.
Real WeightedMean(const StatisticsSums& sums);

// The least-squares line y = a + b x and the correlation coefficient r.
struct RegressionLine {
  Real a;
  Real b;
  Real r;
};
RegressionLine LeastSquaresLine(const StatisticsSums& sums);
// The x on the line for y, and the y on the line for x.
Real EstimateX(const RegressionLine& line, Real y);
Real EstimateY(const RegressionLine& line, Real x);

}  // namespace numora
