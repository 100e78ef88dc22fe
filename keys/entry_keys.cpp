/*
 * Changes the number being typed, the modes and the entry state in answer to single keys. The
 * digit handlers first offer their digit to RegisterDigit and stop if it is taken. After a key
 * that does not end the dispatch, the dispatcher works out X from the typed text during digit
 * entry and redraws the display, so the handlers seldom draw anything themselves.
 */
#include "keys/entry_keys.h"

#include "engine/display.h"
#include "engine/entry.h"
#include "engine/key_codes.h"
#include "keys/function_keys.h"
#include "keys/stack_keys.h"

namespace numora {
namespace {

void SetModeBit(Engine& e, uint16_t bit, bool on) {
  if (on)
    e.state.annunciators |= bit;
  else
    e.state.annunciators &= static_cast<uint16_t>(~bit);
  SetAnnunciators(e, e.state.annunciators);
}

}  // namespace

void DigitEntryKey(Engine& e, int code) {
  const int digit = KeyDigit(code);
  if (RegisterDigit(e, digit)) return;
  DigitEntry(e, digit);
}

void FixKey(Engine& e, int code) {
  const int digit = KeyDigit(code);
  if (RegisterDigit(e, digit)) return;
  e.state.modes.sciDisplay = false;
  e.state.modes.fixDigits = static_cast<int16_t>(digit);
  ClearPrefix(e);
  e.state.entryState = kIdle;
}

void GDigitKey(Engine& e, int code) {
  const int digit = KeyDigit(code);
  if (RegisterDigit(e, digit)) return;
  ClearPrefix(e);
  e.state.entryState = kIdle;
  switch (digit) {
    case 7:  // BEG
      SetModeBit(e, kAnnBegin, true);
      // Without this request the dispatcher would choose the mode from the key code, which gives
      // kFinStore for a key that is not financial.
      e.state.finKeyModeNext = kFinCompute;
      break;
    case 8:  // END
      SetModeBit(e, kAnnBegin, false);
      e.state.finKeyModeNext = kFinCompute;
      break;
    case 4:  // D.MY
      SetModeBit(e, kAnnDmy, true);
      break;
    case 5:  // M.DY
      SetModeBit(e, kAnnDmy, false);
      break;
    case 0:
    case 1:
    case 2:
    case 6:
      StatisticsDigitKey(e, digit);
      break;
    case 3:
      FactorialKey(e);
      break;
    default:
      break;
  }
  // An error raised by the statistics or n! must keep its state: going idle here would let the
  // dispatcher draw X over the message.
  if (e.state.entryState == kErrorShown) return;
  e.state.liftEnabled = true;
  e.state.entryState = kIdle;
}

void ChangeSignKey(Engine& e, int) {
  if (e.state.number.eexActive) {
    e.state.number.exponentSign = e.state.number.exponentSign == '-' ? ' ' : '-';
  } else if (e.machine.x != 0) {
    // The sign of the typed text and X change together, because X is computed again from that text
    // during digit entry. Zero takes no sign.
    e.state.number.mantissaSign = e.state.number.mantissaSign == '-' ? ' ' : '-';
    e.machine.x = -e.machine.x;
  }
}

void ExponentKey(Engine& e, int) {
  if (e.state.entryState == kStoPending) {
    e.state.modes.cFlag = !e.state.modes.cFlag;
    if (e.state.modes.cFlag)
      e.state.annunciators |= kAnnC;
    else
      e.state.annunciators &= static_cast<uint16_t>(~kAnnC);
    SetAnnunciators(e, e.state.annunciators);
    e.state.entryState = kIdle;
    e.state.liftEnabled = true;
    return;
  }
  if (e.state.entryState == kIdle) {
    // A number started by EEX has the mantissa 1 and the exponent 0 so far.
    LiftForNewNumber(e);
    e.state.entryState = kDigitEntry;
    e.state.number = {};
    e.state.number.intText.Assign("1");
    e.state.number.fracText.Assign("0");
    e.state.number.expText.Assign("0");
  }
  // If no number is being typed, as when RCL waits for its register, the dispatcher clears this
  // flag again after the key.
  e.state.number.eexActive = true;
  e.state.number.exponentSign = ' ';
}

bool PointKey(Engine& e, int) {
  if (e.state.entryState == kStoPending || e.state.entryState == kRclPending) {
    e.state.pending.regOffset = 10;
    // Ending the dispatch leaves X, the display and the financial key mode as they were while the
    // register digit is awaited.
    return true;
  }
  if (e.state.entryState == kIdle) {
    e.state.entryState = kDigitEntry;
    if (e.state.number.eexActive) HideExponent(e);
    LiftForNewNumber(e);
    e.state.number = {};
    e.state.number.intText.Assign("0");
  }
  // A second point in the same number changes nothing, as the flag is already set.
  e.state.number.pointKeyed = true;
  return false;
}

void ScientificKey(Engine& e) {
  e.state.modes.sciDisplay = true;
  ClearPrefix(e);
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

void StartGotoEntry(Engine& e) {
  e.state.entryState = kGotoEntry;
  // Digits left from an abandoned GTO must go, since the dispatcher counts to two: 4 then 7 gives
  // 40 + 7, step 47.
  e.state.pending.ClearGotoDigits();
}

void FinishWithoutAction(Engine& e) {
  e.state.entryState = kIdle;
}

void NoAction(Engine&) {}

}  // namespace numora
