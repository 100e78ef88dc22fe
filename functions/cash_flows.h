// Cash flows: the groups of uneven flows (an amount and a repeat count each), their expansion
// into one flow per period, and their net present value and internal rate of return. The
// numeric routines take the flow list as plain values; the cash-flow editor uses them too.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/real.h"

namespace numora {

inline constexpr int kGroupCount = 21;              // cash-flow groups 0..20
inline constexpr int kLastGroup = kGroupCount - 1;  // group 20 lives in FV
inline constexpr int kMaxRepeat = 99;               // the largest count the Nj key takes
inline constexpr int kMaxCashFlows = kGroupCount * kMaxRepeat;

// Writes the flows of groups 0..trunc(lastGroup) in time order, each amount max(count, 1)
// times, into flows. Returns 0, or the error number: kErrN when lastGroup lies outside
// 0..20, kErrCashFlows when the list's memory can't be had.
int ExpandFlowGroups(std::span<const Real, kGroupCount> amounts,
                     std::span<const int16_t, kGroupCount> counts, Real lastGroup,
                     std::vector<Real>& flows);

// c0 + c1 / (1 + rate) + the sum of ck / (1 + rate)^k: flow k falls at the end of period k.
// A term whose power is exactly 0 is skipped.
Real CashFlowNpv(Real rate, std::span<const Real> flows);

// What the IRR search evaluates: the flows and the lowest rate it may be handed.
struct IrrParameters {
  std::span<const Real> flows;
  Real lower = 0;
};

// The NPV of the flows at the rate; below the lower limit the most negative float, which
// keeps the bracket expansion away from there.
Real IrrNpv(const IrrParameters& p, Real rate);

// The rate at which the NPV of the flows is zero, searched from a bracket around the
// starting rate (the result can depend on it when the flows have several rates of return).
// -1 when no flow is positive (or the positive flows are negligible and the NPV keeps the
// sign of the negative ones down to the lower limit), 0 when the flows sum to zero, and a
// value below -1 when the search fails.
Real CashFlowIrr(Real start, std::span<const Real> flows);

}  // namespace numora
