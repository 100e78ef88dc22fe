// The keys of the percentages, powers, logarithms, n! and RND. Each handler clears the
// prefix, computes from the stack (a math error leaves every register as it was), stores the
// result and leaves the entry idle with the stack lift enabled.
#include "engine/entry.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "engine/stack.h"
#include "functions/elementary.h"
#include "keys/function_keys.h"

namespace numora {
namespace {

// The result of a one-number function replaces X; X before the key becomes LAST X.
void StoreResult(Engine& e, Real result) {
  e.machine.x = result;
  e.machine.lastX = e.state.keyAtHand.xBeforeKey;
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

// The g functions of keys 21..25.
Real BlueFunction(Engine& e, int code) {
  const Real x = e.machine.x;
  switch (code) {
    case kKeyPower:
      return SquareRoot(x);
    case kKeyReciprocal:
      return Exponential(x);
    case kKeyPercentTotal:
      return NaturalLog(x);
    case kKeyDeltaPercent:
      return FractionPart(x);
    default:
      return IntegerPart(x);
  }
}

// The percentages keep Y; only X changes.
Real Percentage(Engine& e, int code) {
  switch (code) {
    case kKeyPercentTotal:
      return PercentOfTotal(e.machine.y, e.machine.x);
    case kKeyDeltaPercent:
      return DeltaPercent(e.machine.y, e.machine.x);
    default:
      return Percent(e.machine.y, e.machine.x);
  }
}

}  // namespace

void ElementaryKey(Engine& e, int code) {
  const bool blue = e.state.pending.prefix == kPrefixG;
  ClearPrefix(e);
  if (blue) {
    StoreResult(e, BlueFunction(e, code));
  } else if (code == kKeyPower) {
    // The power comes first: a failure must find the stack not yet dropped.
    const Real r = Power(e.machine.y, e.machine.x);
    DropStack(e);
    StoreResult(e, r);
  } else if (code == kKeyReciprocal) {
    StoreResult(e, Reciprocal(e.machine.x));
  } else {
    StoreResult(e, Percentage(e, code));
  }
}

void FactorialKey(Engine& e) {
  ClearPrefix(e);
  int k = 0;
  if (!FactorialArgument(e.machine.x, k)) {
    ShowError(e, kErrN);
    return;
  }
  e.machine.x = Factorial(k);
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

void RoundKey(Engine& e) {
  ClearPrefix(e);
  e.machine.x = RoundToDisplay(e.machine.x, e.state.modes.sciDisplay != 0, e.state.modes.fixDigits,
                               e.state.separators.thousandsSep, e.state.separators.decimalSep);
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

}  // namespace numora
