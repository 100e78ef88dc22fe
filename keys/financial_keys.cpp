// The keys n, i, PV, PMT and FV: store, recall and solve the financial registers, and their
// f and g functions (cash flows, NPV, IRR, AMORT, INT, 12x and 12/). The numeric work is in
// tvm, cash_flows and amortization; this layer reads the registers, calls it and writes the
// results, changing nothing when it fails.
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/checked_math.h"
#include "engine/entry.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "engine/registers.h"
#include "engine/stack.h"
#include "functions/amortization.h"
#include "functions/tvm.h"
#include "keys/function_keys.h"

namespace numora {
namespace {

constexpr Real kPercent = 100;
constexpr Real kMonths = 12;
constexpr Real kIntegerSlack = static_cast<Real>(1e-30);  // AMORT's test for a whole X
constexpr int kMaxAmortCount = INT16_MAX;                 // payments are counted in 16 bits
constexpr Real kDaysPerYear = 365;
constexpr Real kDaysPerBankYear = 360;

Real& FinancialRegister(MachineState& m, int code) {
  switch (code) {
    case kKeyN:
      return m.finN;
    case kKeyI:
      return m.finI;
    case kKeyPV:
      return m.finPV;
    case kKeyPMT:
      return m.finPMT;
    default:
      return m.finFV;
  }
}

void EndKey(Engine& e, bool liftEnabled) {
  e.state.entryState = kIdle;
  e.state.liftEnabled = liftEnabled;
}

// RCL n .. RCL FV: always lifts, and the next financial key stores.
void RecallRegister(Engine& e, int code) {
  const Real value = FinancialRegister(e.machine, code);
  PushStack(e);
  e.machine.x = code == kKeyI ? value * kPercent : value;
  EndKey(e, true);
  e.state.finKeyMode = kFinStore;
  e.state.finKeyModeNext = kFinStore;
}

// RCL g n and RCL g i: the yearly figures behind 12x and 12/. PV, PMT and FV have none: for
// them the key only consumes the prefix and ends the recall.
void RecallYearly(Engine& e, int code) {
  ClearPrefix(e);
  if (code != kKeyN && code != kKeyI) {
    e.state.entryState = kIdle;
    return;
  }
  const Real value =
      code == kKeyN ? e.machine.finN / kMonths : CheckedMultiply(e.machine.finI, 1200);
  PushStack(e);
  e.machine.x = value;
  EndKey(e, true);
}

// Stores X; a number keyed next replaces X.
void StoreRegister(Engine& e, int code) {
  FinancialRegister(e.machine, code) = code == kKeyI ? e.machine.x / kPercent : e.machine.x;
  EndKey(e, false);
}

void ShowSolved(Engine& e, Real shown) {
  e.machine.x = shown;
  EndKey(e, true);
}

// Solves the key's register from the other four; X shows the result, without a lift.
void SolveRegister(Engine& e, int code) {
  MachineState& m = e.machine;
  const int begin = e.state.modes.beginMode;
  const int odd = e.state.modes.cFlag;
  switch (code) {
    case kKeyN:
      m.finN = SolveN(m.finI, m.finPV, m.finPMT, m.finFV, begin);
      ShowSolved(e, m.finN);
      return;
    case kKeyI: {
      const Real r = SolveRate(m.finN, m.finPMT, m.finPV, m.finFV, begin);
      if (r < -1) {
        ShowError(e, kErrCannotSolveI);
        return;
      }
      m.finI = r;
      ShowSolved(e, r * kPercent);
      return;
    }
    case kKeyPV:
      m.finPV = SolvePV(m.finN, m.finI, m.finPMT, m.finFV, begin, odd);
      ShowSolved(e, m.finPV);
      return;
    case kKeyPMT:
      m.finPMT = SolvePMT(m.finN, m.finI, m.finPV, m.finFV, begin, odd);
      ShowSolved(e, m.finPMT);
      return;
    default:
      m.finFV = SolveFV(m.finN, m.finI, m.finPV, m.finPMT, begin, odd);
      ShowSolved(e, m.finFV);
      return;
  }
}

// g n (12x): X years become n months.
void TimesTwelveKey(Engine& e) {
  e.machine.x = CheckedMultiply(e.machine.x, kMonths);
  e.machine.finN = e.machine.x;
  EndKey(e, false);
}

// g i (12/): a yearly percentage becomes the monthly rate; X keeps the monthly percentage.
void DivideByTwelveKey(Engine& e) {
  e.machine.x = e.machine.x / kMonths;
  e.machine.finI = e.machine.x / kPercent;
  EndKey(e, false);
}

// CFo: a new series starts with X as its initial flow.
void InitialFlowKey(Engine& e) {
  e.machine.finN = 0;
  e.machine.reg[0] = e.machine.x;
  for (int16_t& count : e.machine.nj) count = 0;
  EndKey(e, true);
}

// CFj and Nj act on the next or the last group, which must lie below group 20.
bool GroupKeyAllowed(const Engine& e) {
  return e.machine.finN >= 0 && e.machine.finN < kLastGroup;
}

// CFj: X becomes the amount of the next group.
void NextFlowKey(Engine& e) {
  if (!GroupKeyAllowed(e)) {
    ShowError(e, kErrN);
    return;
  }
  e.machine.finN = e.machine.finN + 1;
  CashFlowAmount(e.machine, static_cast<int>(std::trunc(e.machine.finN))) = e.machine.x;
  EndKey(e, true);
}

// Nj: X, truncated, becomes the repeat count of the last group.
void RepeatCountKey(Engine& e) {
  if (!GroupKeyAllowed(e)) {
    ShowError(e, kErrN);
    return;
  }
  int16_t& count = e.machine.nj[static_cast<int>(std::trunc(e.machine.finN))];
  const Real repeats = std::trunc(e.machine.x);
  if (!(repeats >= 0 && repeats <= kMaxRepeat)) {
    count = 0;
    ShowError(e, kErrNj);
    return;
  }
  count = static_cast<int16_t>(repeats);
  EndKey(e, true);
}

// The expanded flows of the registers, or false after showing why there are none.
bool ExpandFlows(Engine& e, std::vector<Real>& flows) {
  const int error = ExpandCashFlows(e.machine, flows);
  if (error != 0) ShowError(e, error);
  return error == 0;
}

// NPV: the flows discounted at i go to PV and X.
void NpvKey(Engine& e) {
  std::vector<Real> flows;
  if (!ExpandFlows(e, flows)) return;
  e.machine.finPV = CashFlowNpv(e.machine.finI, flows);
  e.machine.x = e.machine.finPV;
  EndKey(e, true);
}

// IRR: the rate that makes the NPV zero, searched from the rate in i.
void IrrKey(Engine& e) {
  std::vector<Real> flows;
  if (!ExpandFlows(e, flows)) return;
  const Real r = CashFlowIrr(e.machine.finI, flows);
  if (r < -1) {
    ShowError(e, kErrCannotSolveIrr);
    return;
  }
  e.machine.finI = r;
  e.machine.x = r * kPercent;
  EndKey(e, true);
}

// AMORT: splits the next X payments into interest (X) and principal (Y) and advances the
// loan by them; Z keeps the count. PV takes the unrounded principal.
void AmortKey(Engine& e) {
  Real whole;
  const Real fraction = std::modf(e.machine.x, &whole);
  if (std::fabs(fraction) > kIntegerSlack) {
    ShowError(e, kErrNotInteger);
    return;
  }
  if (whole <= 0) {
    ShowError(e, kErrNotPositive);
    return;
  }
  if (whole > kMaxAmortCount) {
    ShowError(e, kErrArgumentOverflow);
    return;
  }
  const int count = static_cast<int>(whole);
  MachineState& m = e.machine;
  const int begin = e.state.modes.beginMode;
  // The remaining term of the loan as the registers describe it now.
  const Real periods = std::trunc(SolveN(m.finI, m.finPV, m.finPMT, m.finFV, begin));
  const Real principal = AmortPrincipal(m.finI, count, periods, m.finPV, m.finFV, begin);
  const Real interest = AmortInterest(m.finI, count, periods, m.finPV, m.finFV, begin);
  const Real newN = CheckedAdd(m.finN, whole);
  const Real newPV = CheckedAdd(m.finPV, principal);

  PushStack(e);
  m.x = principal;
  PushStack(e);
  m.x = interest;
  m.finN = newN;
  m.finPV = newPV;
  EndKey(e, true);
}

// INT: simple interest for n days at the yearly rate i on the amount -PV: X on a 360-day
// year, Y the amount, Z on a 365-day year.
void SimpleInterestKey(Engine& e) {
  const MachineState& m = e.machine;
  const Real amount = -m.finPV;
  const Real interest365 = CheckedMultiply((m.finN / kDaysPerYear) * amount, m.finI);
  const Real interest360 = CheckedMultiply((m.finN / kDaysPerBankYear) * amount, m.finI);
  PushStack(e);
  e.machine.x = interest365;
  PushStack(e);
  e.machine.x = amount;
  PushStack(e);
  e.machine.x = interest360;
  EndKey(e, true);
}

void GFinancialKey(Engine& e, int code) {
  ClearPrefix(e);
  switch (code) {
    case kKeyN:
      TimesTwelveKey(e);
      return;
    case kKeyI:
      DivideByTwelveKey(e);
      return;
    case kKeyPV:
      InitialFlowKey(e);
      return;
    case kKeyPMT:
      NextFlowKey(e);
      return;
    default:
      RepeatCountKey(e);
      return;
  }
}

void FFinancialKey(Engine& e, int code) {
  if (code == kKeyPMT) {  // RND
    RoundKey(e);
    return;
  }
  ClearPrefix(e);
  switch (code) {
    case kKeyN:
      AmortKey(e);
      return;
    case kKeyI:
      SimpleInterestKey(e);
      return;
    case kKeyPV:
      NpvKey(e);
      return;
    default:
      IrrKey(e);
      return;
  }
}

}  // namespace

void FinancialKey(Engine& e, int code) {
  const int16_t prefix = e.state.pending.prefix;
  const bool recalling = e.state.entryState == kRclPending;
  if (recalling && prefix == kPrefixNone) {
    RecallRegister(e, code);
  } else if (recalling && prefix == kPrefixG) {
    RecallYearly(e, code);
  } else if (prefix == kPrefixNone) {
    if (e.state.entryState == kStoPending || e.state.finKeyMode == kFinStore)
      StoreRegister(e, code);
    else
      SolveRegister(e, code);
  } else if (prefix == kPrefixG) {
    GFinancialKey(e, code);
  } else {
    FFinancialKey(e, code);
  }
}

}  // namespace numora
