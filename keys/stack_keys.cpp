/*
 * Moves values between the stack, LAST X and the storage registers, does the four arithmetic
 * operations and clears groups of registers. A register operation spans several keys: StoKey or
 * RclKey marks it pending in entryState, ArithmeticKey may add an operator after STO, and
 * RegisterDigit carries it out. liftEnabled passes from one key to the next and tells whether a
 * new value pushes the stack or overwrites X.
 */
#include "keys/stack_keys.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/checked_math.h"
#include "base/format.h"
#include "engine/display.h"
#include "engine/entry.h"
#include "engine/key_codes.h"
#include "engine/stack.h"

namespace numora {
namespace {

constexpr unsigned kPrefixViewMilliseconds = 1000;
constexpr int kPrefixViewFraction = 12;

// r = a op b where a or b is infinite (a number keyed beyond the range of reals, not yet
// clamped by the display). Such a result is no overflow and an infinite divided by zero no
// division by zero; only an undefined result (infinite less infinite, infinite times zero,
// infinite by infinite) is an invalid operation.
Real OperateOnInfinite(int code, Real a, Real b) {
  Real r;
  switch (code) {
    case kKeyDivide:
      r = a / b;
      break;
    case kKeyMultiply:
      r = a * b;
      break;
    case kKeySubtract:
      r = a - b;
      break;
    default:
      r = a + b;
      break;
  }
  if (std::isnan(r)) RaiseMathError(kFpeInvalid);
  return r;
}

// r = a op b for the keys divide, multiply, subtract and add.
Real Operate(int code, Real a, Real b) {
  if (std::isinf(a) || std::isinf(b)) return OperateOnInfinite(code, a, b);
  switch (code) {
    case kKeyDivide:
      return CheckedDivide(a, b);
    case kKeyMultiply:
      return CheckedMultiply(a, b);
    case kKeySubtract:
      return CheckedSubtract(a, b);
    default:
      return CheckedAdd(a, b);
  }
}

}  // namespace

void EnterKey(Engine& e) {
  // A number still being keyed exists as text, so it must become X before the push copies X
  // upwards.
  if (e.state.entryState == kDigitEntry) {
    e.machine.x = NumberTextValue(e);
    e.state.entryState = kIdle;
  }
  PushStack(e);
  // The next number replaces the copy left in X: 5 ENTER 3 leaves Y = 5 and X = 3.
  e.state.liftEnabled = false;
  e.state.number.eexActive = false;
}

void LastXKey(Engine& e) {
  ClearPrefix(e);
  // Lifts even when liftEnabled is false, unlike a register recall.
  PushStack(e);
  e.machine.x = e.machine.lastX;
  e.state.liftEnabled = true;
  e.state.entryState = kIdle;
}

void PrefixKey(Engine& e) {
  ClearPrefix(e);
  // The mantissa view: all digits of X without sign, point or exponent, for one second.
  char integer[kFormatPartSize];
  char fraction[kFormatPartSize];
  FormatNumber(nullptr, e.machine.x, 9, 9, 0, e.state.separators.decimalSep, integer, fraction,
               nullptr);
  // Pads in place to 12 characters, so a fraction of 3 gets 9 zeros; kFormatPartSize must leave
  // room for the terminator as well.
  size_t length = std::strlen(fraction);
  while (length < kPrefixViewFraction) fraction[length++] = '0';
  fraction[length] = '\0';
  char text[2 * kFormatPartSize];
  std::snprintf(text, sizeof text, "%s%s", integer, fraction);
  ShowText(e, text);
  RepaintDisplay(e);
  e.shell->Pause(kPrefixViewMilliseconds, true);
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

// X, Y, Z, T = 1, 2, 3, 4 become 2, 3, 4, 1.
void RollDownKey(Engine& e) {
  const Real oldX = e.machine.x;
  e.machine.x = e.machine.y;
  e.machine.y = e.machine.z;
  e.machine.z = e.machine.t;
  e.machine.t = oldX;
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

void ExchangeKey(Engine& e) {
  const Real oldX = e.machine.x;
  e.machine.x = e.machine.y;
  e.machine.y = oldX;
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

void ClearXKey(Engine& e) {
  e.machine.x = 0;
  e.state.number.pointKeyed = false;
  e.state.number.eexActive = false;
  e.state.liftEnabled = false;
  e.state.entryState = kIdle;
  ShowX(e);
}

void ArithmeticKey(Engine& e, int code) {
  if (e.state.pending.prefix != kPrefixNone) ClearPrefix(e);
  // After STO the key only notes the operator; entryState stays pending until RegisterDigit
  // applies it. A second operator replaces the first.
  if (e.state.entryState == kStoPending) {
    e.state.pending.stoOperator = static_cast<int16_t>(code);
    return;
  }
  // Y is the left operand: Y = 12 and X = 4 divide to 3. This comes before the drop, which would
  // overwrite the operands.
  const Real r = Operate(code, e.machine.y, e.machine.x);
  DropStack(e);
  e.machine.x = r;
  e.state.entryState = kIdle;
  e.machine.lastX = e.state.keyAtHand.xBeforeKey;
  e.state.liftEnabled = true;
}

void StoKey(Engine& e) {
  if (e.state.entryState == kStoPending) {
    e.shell->Beep(BeepKind::Default);
    return;
  }
  e.state.pending.ClearRegisterChoice();
  e.state.entryState = kStoPending;
  if (e.state.pending.prefix != kPrefixNone) ClearPrefix(e);
}

void RclKey(Engine& e) {
  if (e.state.entryState == kRclPending) {
    e.shell->Beep(BeepKind::Default);
    return;
  }
  // stoOperator needs no reset here, since RegisterDigit looks at it only after STO.
  e.state.pending.regOffset = 0;
  e.state.entryState = kRclPending;
  if (e.state.pending.prefix != kPrefixNone) ClearPrefix(e);
}

bool RegisterDigit(Engine& e, int digit) {
  const bool sto = e.state.entryState == kStoPending;
  const bool rcl = e.state.entryState == kRclPending;
  if (!sto && !rcl) return false;
  if (e.state.pending.prefix != kPrefixNone) ClearPrefix(e);
  // The offset selects the bank: offset 10 and digit 3 address reg[13]. The index is not checked
  // here.
  Real& reg = e.machine.reg[e.state.pending.regOffset + digit];
  if (sto && e.state.pending.stoOperator != 0) {
    // The register is the left operand: 10 in the register and 4 in X subtract to 6, and X stays
    // 4.
    reg = Operate(e.state.pending.stoOperator, reg,
                  e.machine.x);  // a failure leaves the register as it was
    e.state.pending.stoOperator = 0;
  } else if (rcl) {
    // Right after ENTER the lift is off, so the recalled value overwrites the copy in X.
    if (e.state.liftEnabled) PushStack(e);
    e.machine.x = reg;
  } else {
    reg = e.machine.x;
  }
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
  return true;
}

void ClearRegistersKey(Engine& e) {
  for (Real& r : e.machine.reg) r = 0;
  for (int16_t& n : e.machine.nj) n = 0;
  e.machine.x = e.machine.y = e.machine.z = e.machine.t = 0;
  e.machine.lastX = 0;
  e.machine.finN = e.machine.finI = e.machine.finPV = e.machine.finPMT = e.machine.finFV = 0;
  e.machine.pc = 0;
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

void ClearFinancialKey(Engine& e) {
  e.machine.finN = e.machine.finI = e.machine.finPV = e.machine.finPMT = e.machine.finFV = 0;
  e.state.entryState = kIdle;
  // The stack is untouched, so the lift keeps X when a number is keyed next.
  e.state.liftEnabled = true;
}

void ClearSigmaKey(Engine& e) {
  // Only R1 to R6 hold the statistics sums; R0 and the registers above R6 keep their values.
  for (int i = 1; i <= 6; ++i) e.machine.reg[i] = 0;
  e.machine.x = e.machine.y = e.machine.z = e.machine.t = 0;
  e.state.entryState = kIdle;
  e.state.liftEnabled = false;
}

}  // namespace numora
