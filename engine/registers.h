// Where the machine's registers keep what the functions compute on: the statistics sums in
// R1..R6 and the cash-flow groups in R0..R9, R.0..R.9 and FV.
#pragma once

#include <vector>

#include "engine/machine_state.h"
#include "functions/cash_flows.h"
#include "functions/statistics.h"

namespace numora {

StatisticsSums ReadSums(const MachineState& m);
void WriteSums(MachineState& m, const StatisticsSums& sums);

// The register that holds the amount of a group: R0..R9, R.0..R.9, and FV for group 20.
Real& CashFlowAmount(MachineState& m, int group);
Real CashFlowAmount(const MachineState& m, int group);

// ExpandFlowGroups for the groups held in the machine state (n is the last group).
int ExpandCashFlows(const MachineState& m, std::vector<Real>& flows);

}  // namespace numora
