// The all-in cost of a loan (CET, custo efetivo total): the rate per period at which the
// amount the borrower actually receives equals everything actually paid, the costs at the
// start and with each payment included.
#pragma once

#include <string>
#include <vector>

#include "windows/core/schedule.h"

namespace numora {

// Why a loan's flows give no all-in cost.
inline constexpr const char* kNoCostRateText = TrLater(
    "O CET não pode ser calculado: os valores recebidos e pagos não têm taxa que os iguale.");

// The flows of a built table at the ends of the periods 0..N, with the sign convention of the
// financial registers: PV less the costs at the start, each payment with its extra payment and
// the cost per payment (in BEGIN mode a period early), and FV where it falls due.
std::vector<Real> ScheduleCashFlows(const ScheduleTable& table);

struct ScheduleCost {
  bool found = false;
  Real rate = 0;       // per period, as a fraction
  std::string reason;  // when not found
};

// The rate of the table's flows, found with the calculator's root finder.
ScheduleCost ScheduleCostRate(const ScheduleTable& table);

}  // namespace numora
