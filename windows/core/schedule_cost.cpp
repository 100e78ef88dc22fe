#include "windows/core/schedule_cost.h"

#include <cmath>

#include "base/checked_math.h"
#include "functions/root_finder.h"

namespace numora {
namespace {

// The value of the flows at rate r, as a positive multiple of their present value: discounted
// to period 0 for rates from zero up, carried to the last period below zero. Either way the
// powers stay at most 1 and the sign is the present value's, so the search meets no overflow.
Real FlowsValue(const std::vector<Real>& flows, Real r) {
  Real value = 0;
  if (r >= 0) {
    const Real v = 1 / (1 + r);
    for (size_t t = flows.size(); t-- > 0;) value = value * v + flows[t];
  } else {
    const Real g = 1 + r;
    for (Real flow : flows) value = value * g + flow;
  }
  return value;
}

}  // namespace

std::vector<Real> ScheduleCashFlows(const ScheduleTable& table) {
  const ScheduleParams& p = table.params;
  const int32_t n = table.Periods();
  const Real sign = p.pv < 0 ? -1 : 1;  // the borrower receives PV and pays back the other way
  const ScheduleCosts& c = p.costs;
  std::vector<Real> flows(static_cast<size_t>(n) + 1, 0);
  flows[0] =
      CheckedSubtract(p.pv, sign * CheckedAdd(c.fee, CheckedMultiply(c.feeRate, std::fabs(p.pv))));
  const int shift = p.begin ? 1 : 0;
  for (int32_t k = 1; k <= n; ++k) {
    const ScheduleRow& row = table.rows[k];
    const Real paid = CheckedAdd(SchedulePayment(table, k), row.extra);
    Real flow = paid;
    if (SchedulePayment(table, k) != 0) flow = CheckedSubtract(flow, sign * c.perPayment);
    flows[k - shift] = CheckedAdd(flows[k - shift], flow);
  }
  // What is left when the last payment is made falls due at the end of its period.
  const Real left = table.rows[n].balance;
  flows[n] = CheckedAdd(flows[n], p.begin ? CheckedMultiply(-left, 1 + p.i) : -left);
  return flows;
}

ScheduleCost ScheduleCostRate(const ScheduleTable& table) {
  const std::vector<Real> flows = ScheduleCashFlows(table);
  bool positive = false, negative = false;
  for (Real f : flows) {
    positive = positive || f > 0;
    negative = negative || f < 0;
  }
  ScheduleCost cost;
  if (!positive || !negative) {
    cost.reason = Tr(kNoCostRateText);
    return cost;
  }
  auto value = [&flows](Real r) { return FlowsValue(flows, r); };
  // The contract rate is the natural start: the costs move the rate only a little from it.
  Real x1 = table.params.i > kRateLowerLimit ? table.params.i : 0;
  Real x2 = x1 + 0.01L;
  Real f1 = 0, f2 = 0;
  if (!ExpandBracket(value, kRateLowerLimit, x1, x2, f1, f2)) {
    cost.reason = Tr(kNoCostRateText);
    return cost;
  }
  const Real rate = FindRoot(value, x1, x2, f1, f2, kRateTolerance);
  if (rate <= -1 || !std::isfinite(rate)) {
    cost.reason = Tr(kNoCostRateText);
    return cost;
  }
  cost.found = true;
  cost.rate = rate;
  return cost;
}

}  // namespace numora
