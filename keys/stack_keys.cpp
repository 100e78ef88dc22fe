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
  if (e.s.entryState == kDigitEntry) {
    e.m.x = NumberTextValue(e);
    e.s.entryState = kIdle;
  }
  PushStack(e);
  e.s.liftEnabled = false;
  e.s.eexActive = false;
}

void LastXKey(Engine& e) {
  ClearPrefix(e);
  PushStack(e);
  e.m.x = e.m.lastX;
  e.s.liftEnabled = true;
  e.s.entryState = kIdle;
}

void PrefixKey(Engine& e) {
  ClearPrefix(e);
  // The mantissa view: all digits of X without sign, point or exponent, for one second.
  char integer[kFormatPartSize];
  char fraction[kFormatPartSize];
  FormatNumber(nullptr, e.m.x, 9, 9, 0, e.s.decimalSep, integer, fraction, nullptr);
  size_t length = std::strlen(fraction);
  while (length < kPrefixViewFraction) fraction[length++] = '0';
  fraction[length] = '\0';
  char text[2 * kFormatPartSize];
  std::snprintf(text, sizeof text, "%s%s", integer, fraction);
  ShowText(e, text);
  RepaintDisplay(e);
  e.shell->Pause(kPrefixViewMilliseconds, true);
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
}

void RollDownKey(Engine& e) {
  const Real oldX = e.m.x;
  e.m.x = e.m.y;
  e.m.y = e.m.z;
  e.m.z = e.m.t;
  e.m.t = oldX;
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
}

void ExchangeKey(Engine& e) {
  const Real oldX = e.m.x;
  e.m.x = e.m.y;
  e.m.y = oldX;
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
}

void ClearXKey(Engine& e) {
  e.m.x = 0;
  e.s.pointKeyed = false;
  e.s.eexActive = false;
  e.s.liftEnabled = false;
  e.s.entryState = kIdle;
  ShowX(e);
}

void ArithmeticKey(Engine& e, int code) {
  if (e.s.prefix != kPrefixNone) ClearPrefix(e);
  if (e.s.entryState == kStoPending) {
    e.s.stoOperator = static_cast<int16_t>(code);
    return;
  }
  const Real r = Operate(code, e.m.y, e.m.x);
  DropStack(e);
  e.m.x = r;
  e.s.entryState = kIdle;
  e.m.lastX = e.s.xBeforeKey;
  e.s.liftEnabled = true;
}

void StoKey(Engine& e) {
  if (e.s.entryState == kStoPending) {
    e.shell->Beep(BeepKind::Default);
    return;
  }
  e.s.stoOperator = 0;
  e.s.regOffset = 0;
  e.s.entryState = kStoPending;
  if (e.s.prefix != kPrefixNone) ClearPrefix(e);
}

void RclKey(Engine& e) {
  if (e.s.entryState == kRclPending) {
    e.shell->Beep(BeepKind::Default);
    return;
  }
  e.s.regOffset = 0;
  e.s.entryState = kRclPending;
  if (e.s.prefix != kPrefixNone) ClearPrefix(e);
}

bool RegisterDigit(Engine& e, int digit) {
  const bool sto = e.s.entryState == kStoPending;
  const bool rcl = e.s.entryState == kRclPending;
  if (!sto && !rcl) return false;
  if (e.s.prefix != kPrefixNone) ClearPrefix(e);
  Real& reg = e.m.reg[e.s.regOffset + digit];
  if (sto && e.s.stoOperator != 0) {
    reg = Operate(e.s.stoOperator, reg, e.m.x);  // a failure leaves the register as it was
    e.s.stoOperator = 0;
  } else if (rcl) {
    if (e.s.liftEnabled) PushStack(e);
    e.m.x = reg;
  } else {
    reg = e.m.x;
  }
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
  return true;
}

void ClearRegistersKey(Engine& e) {
  for (Real& r : e.m.reg) r = 0;
  for (int16_t& n : e.m.nj) n = 0;
  e.m.x = e.m.y = e.m.z = e.m.t = 0;
  e.m.lastX = 0;
  e.m.finN = e.m.finI = e.m.finPV = e.m.finPMT = e.m.finFV = 0;
  e.m.pc = 0;
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
}

void ClearFinancialKey(Engine& e) {
  e.m.finN = e.m.finI = e.m.finPV = e.m.finPMT = e.m.finFV = 0;
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
}

void ClearSigmaKey(Engine& e) {
  for (int i = 1; i <= 6; ++i) e.m.reg[i] = 0;
  e.m.x = e.m.y = e.m.z = e.m.t = 0;
  e.s.entryState = kIdle;
  e.s.liftEnabled = false;
}

}  // namespace numora
