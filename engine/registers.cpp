/*
 * Translates between the machine's registers and the sums and cash flows that the calculating
 * functions take.
 */
#include "engine/registers.h"

namespace numora {

StatisticsSums ReadSums(const MachineState& m) {
  // WriteSums stores in this same order; changing one alone would mix up the sums.
  const Real* r = m.reg + kFirstSumRegister;
  return {r[0], r[1], r[2], r[3], r[4], r[5]};
}

void WriteSums(MachineState& m, const StatisticsSums& sums) {
  Real* r = m.reg + kFirstSumRegister;
  r[0] = sums.n;
  r[1] = sums.sumX;
  r[2] = sums.sumX2;
  r[3] = sums.sumY;
  r[4] = sums.sumY2;
  r[5] = sums.sumXY;
}

Real& CashFlowAmount(MachineState& m, int group) {
  return group == kLastGroup ? m.finFV : m.reg[group];
}

Real CashFlowAmount(const MachineState& m, int group) {
  return group == kLastGroup ? m.finFV : m.reg[group];
}

int ExpandCashFlows(const MachineState& m, std::vector<Real>& flows) {
  Real amounts[kGroupCount];
  // Gathered one by one, since the last group's amount lies in finFV, outside reg.
  for (int j = 0; j < kGroupCount; ++j) amounts[j] = CashFlowAmount(m, j);
  return ExpandFlowGroups(amounts, m.nj, m.finN, flows);
}

}  // namespace numora
