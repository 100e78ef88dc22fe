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
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

// Two results: the old X ends in Z and the old Y in T.
void PushTwo(Engine& e, const XYPair& result) {
  PushStack(e);
  PushStack(e);
  e.machine.y = result.y;
  e.machine.x = result.x;
}

void MeanKey(Engine& e) {
  const XYPair means = Means(ReadSums(e.machine));
  PushTwo(e, means);
}

void WeightedMeanKey(Engine& e) {
  const Real mean = WeightedMean(ReadSums(e.machine));
  PushStack(e);
  e.machine.x = mean;
}

// x̂,r replaces X and Y without lifting the stack.
void EstimateXKey(Engine& e) {
  const RegressionLine line = LeastSquaresLine(ReadSums(e.machine));
  const Real estimate = EstimateX(line, e.machine.x);
  e.machine.x = estimate;
  e.machine.y = line.r;
}

// ŷ,r lifts once: r takes the place of the lifted copy of X, the old Y ends in Z.
void EstimateYKey(Engine& e) {
  const RegressionLine line = LeastSquaresLine(ReadSums(e.machine));
  const Real estimate = EstimateY(line, e.machine.x);
  PushStack(e);
  e.machine.x = estimate;
  e.machine.y = line.r;
}

}  // namespace

void SigmaKey(Engine& e, int /*code*/) {
  const bool remove = e.state.pending.prefix == kPrefixG;
  ClearPrefix(e);
  const StatisticsSums before = ReadSums(e.machine);
  const StatisticsSums after = remove ? RemovePair(before, e.machine.x, e.machine.y)
                                      : AddPair(before, e.machine.x, e.machine.y);
  WriteSums(e.machine, after);
  e.machine.x = after.n;
  e.state.entryState = kIdle;
  e.state.liftEnabled = false;  // the next number keyed replaces the count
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
  PushTwo(e, StandardDeviations(ReadSums(e.machine)));
  FinishComputed(e);
}

}  // namespace numora
