#include "functions/cash_flows.h"

#include <cmath>
#include <limits>
#include <new>

#include "base/checked_math.h"
#include "base/math_error.h"
#include "functions/elementary.h"
#include "functions/root_finder.h"

namespace numora {
namespace {

constexpr Real kNegligible = kRateTolerance;  // sums this small count as zero
constexpr Real kIrrStartWidth = static_cast<Real>(0.1);
constexpr Real kTinyPositiveShare = static_cast<Real>(0.00001);
// Returned by IrrNpv below its lower limit: the most negative 32-bit float.
constexpr Real kBelowLimitValue = -static_cast<Real>(std::numeric_limits<float>::max());

int RepeatCount(int16_t count) {
  return count > 1 ? count : 1;
}

// The present value of the flows at the rate, in time order.
Real DiscountedSum(Real rate, std::span<const Real> flows, bool skipZeroPowers) {
  if (flows.empty()) return 0;
  Real sum = flows[0];
  if (flows.size() > 1) sum = CheckedAdd(sum, CheckedDivide(flows[1], 1 + rate));
  for (size_t k = 2; k < flows.size(); ++k) {
    const Real power = Power(1 + rate, static_cast<Real>(k));  // term by term: nothing cancels
    if (skipZeroPowers && power == 0) continue;
    sum = CheckedAdd(sum, CheckedDivide(flows[k], power));
  }
  return sum;
}

}  // namespace

int ExpandFlowGroups(std::span<const Real, kGroupCount> amounts,
                     std::span<const int16_t, kGroupCount> counts, Real lastGroup,
                     std::vector<Real>& flows) {
  flows.clear();
  if (!(lastGroup >= 0 && lastGroup <= kLastGroup)) return kErrN;
  const int groups = static_cast<int>(std::trunc(lastGroup)) + 1;
  // Every group is written max(count, 1) times, and the length counts it the same way, so a
  // count that did not come through the Nj key (zero or negative) can't shorten the list.
  size_t length = 0;
  for (int j = 0; j < groups; ++j) length += static_cast<size_t>(RepeatCount(counts[j]));
  try {
    flows.reserve(length);
  } catch (const std::bad_alloc&) {
    return kErrCashFlows;
  }
  for (int j = 0; j < groups; ++j) flows.insert(flows.end(), RepeatCount(counts[j]), amounts[j]);
  return 0;
}

Real CashFlowNpv(Real rate, std::span<const Real> flows) {
  return DiscountedSum(rate, flows, true);
}

Real IrrNpv(const IrrParameters& p, Real rate) {
  if (rate < p.lower) return kBelowLimitValue;
  return DiscountedSum(rate, p.flows, false);
}

Real CashFlowIrr(Real start, std::span<const Real> flows) {
  const IrrParameters p{flows, kRateLowerLimit};
  const auto npv = [&p](Real x) { return IrrNpv(p, x); };

  Real positive = 0;  // the flows not below zero
  Real negative = 0;
  for (Real c : flows) {
    if (c < 0)
      negative = CheckedAdd(negative, c);
    else
      positive = CheckedAdd(positive, c);
  }
  if (std::fabs(positive) <= kNegligible) return -1;
  if (std::fabs(positive + negative) <= kNegligible) return 0;
  if (negative != 0 && std::fabs(positive / negative) < kTinyPositiveShare &&
      npv(p.lower) * negative > 0)
    return -1;

  Real lo = start - kIrrStartWidth / 2;
  if (lo < p.lower) lo = start < p.lower ? p.lower : start;
  Real hi = lo + kIrrStartWidth;
  Real flo, fhi;
  ExpandBracket(npv, p.lower, lo, hi, flo, fhi);
  return FindRoot(npv, lo, hi, flo, fhi, kRateTolerance);
}

}  // namespace numora
