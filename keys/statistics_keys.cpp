// The statistics keys: Σ+ and Σ− update the sums in R1..R6, the g functions of 0, 1, 2, 6 and
// the point compute from them. Every result is computed before the stack moves, so a math
// error leaves the stack and the sums as they were. None of them changes LAST X.
#include "engine/entry.h"
#include "engine/registers.h"
#include "engine/stack.h"
#include "keys/function_keys.h"

namespace numora {
namespace {

// The computing functions leave the entry idle with the stack lift enabled.
void FinishComputed(Engine& e) {
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
}

// Two results: the old X ends in Z and the old Y in T.
void PushTwo(Engine& e, const XYPair& result) {
  PushStack(e);
  PushStack(e);
  e.m.y = result.y;
  e.m.x = result.x;
}

void MeanKey(Engine& e) {
  const XYPair means = Means(ReadSums(e.m));
  PushTwo(e, means);
}

void WeightedMeanKey(Engine& e) {
  const Real mean = WeightedMean(ReadSums(e.m));
  PushStack(e);
  e.m.x = mean;
}

// x̂,r replaces X and Y without lifting the stack.
void EstimateXKey(Engine& e) {
  const RegressionLine line = LeastSquaresLine(ReadSums(e.m));
  const Real estimate = EstimateX(line, e.m.x);
  e.m.x = estimate;
  e.m.y = line.r;
}

// ŷ,r lifts once: r takes the place of the lifted copy of X, the old Y ends in Z.
void EstimateYKey(Engine& e) {
  const RegressionLine line = LeastSquaresLine(ReadSums(e.m));
  const Real estimate = EstimateY(line, e.m.x);
  PushStack(e);
  e.m.x = estimate;
  e.m.y = line.r;
}

}  // namespace

void SigmaKey(Engine& e, int /*code*/) {
  const bool remove = e.s.prefix == kPrefixG;
  ClearPrefix(e);
  const StatisticsSums before = ReadSums(e.m);
  const StatisticsSums after =
      remove ? RemovePair(before, e.m.x, e.m.y) : AddPair(before, e.m.x, e.m.y);
  WriteSums(e.m, after);
  e.m.x = after.n;
  e.s.entryState = kIdle;
  e.s.liftEnabled = false;  // the next number keyed replaces the count
}

void StatisticsDigitKey(Engine& e, int digit) {
  ClearPrefix(e);
  switch (digit) {
    case 0:
      MeanKey(e);
      break;
    case 1:
      EstimateXKey(e);
      break;
    case 2:
      EstimateYKey(e);
      break;
    case 6:
      WeightedMeanKey(e);
      break;
    default:
      return;
  }
  FinishComputed(e);
}

void StandardDeviationKey(Engine& e) {
  ClearPrefix(e);
  PushTwo(e, StandardDeviations(ReadSums(e.m)));
  FinishComputed(e);
}

}  // namespace numora
