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
    e.s.annunciators |= bit;
  else
    e.s.annunciators &= static_cast<uint16_t>(~bit);
  SetAnnunciators(e, e.s.annunciators);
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
  e.s.sciDisplay = false;
  e.s.fixDigits = static_cast<int16_t>(digit);
  ClearPrefix(e);
  e.s.entryState = kIdle;
}

void GDigitKey(Engine& e, int code) {
  const int digit = KeyDigit(code);
  if (RegisterDigit(e, digit)) return;
  ClearPrefix(e);
  e.s.entryState = kIdle;
  switch (digit) {
    case 7:  // BEG
      SetModeBit(e, kAnnBegin, true);
      e.s.finKeyModeNext = kFinCompute;
      break;
    case 8:  // END
      SetModeBit(e, kAnnBegin, false);
      e.s.finKeyModeNext = kFinCompute;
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
  if (e.s.entryState == kErrorShown) return;
  e.s.liftEnabled = true;
  e.s.entryState = kIdle;
}

void ChangeSignKey(Engine& e, int) {
  if (e.s.eexActive) {
    e.s.exponentSign = e.s.exponentSign == '-' ? ' ' : '-';
  } else if (e.m.x != 0) {
    e.s.mantissaSign = e.s.mantissaSign == '-' ? ' ' : '-';
    e.m.x = -e.m.x;
  }
}

void ExponentKey(Engine& e, int) {
  if (e.s.entryState == kStoPending) {
    e.s.cFlag = !e.s.cFlag;
    if (e.s.cFlag)
      e.s.annunciators |= kAnnC;
    else
      e.s.annunciators &= static_cast<uint16_t>(~kAnnC);
    SetAnnunciators(e, e.s.annunciators);
    e.s.entryState = kIdle;
    e.s.liftEnabled = true;
    return;
  }
  e.s.eexActive = true;
  e.s.exponentSign = ' ';
  if (e.s.entryState == kIdle) {
    // A number started by EEX has the mantissa 1 and the exponent 0 so far.
    LiftForNewNumber(e);
    e.s.entryState = kDigitEntry;
    e.s.intText.Assign("1");
    e.s.fracText.Assign("0");
    e.s.expText.Assign("0");
    e.s.mantissaSign = ' ';
  }
}

bool PointKey(Engine& e, int) {
  if (e.s.entryState == kStoPending || e.s.entryState == kRclPending) {
    e.s.regOffset = 10;
    return true;
  }
  if (e.s.entryState == kIdle) {
    e.s.entryState = kDigitEntry;
    if (e.s.eexActive) {
      e.s.eexActive = false;
      HideExponent(e);
      e.s.exponentSign = ' ';
    }
    LiftForNewNumber(e);
    e.s.mantissaSign = ' ';
    e.s.intText.Assign("0");
    e.s.fracText.Clear();
    e.s.expText.Clear();
  }
  e.s.pointKeyed = true;
  return false;
}

void ScientificKey(Engine& e) {
  e.s.sciDisplay = true;
  ClearPrefix(e);
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
}

void StartGotoEntry(Engine& e) {
  e.s.entryState = kGotoEntry;
  e.s.gotoDigitCount = 0;
  e.s.gotoTens = 0;
}

void FinishWithoutAction(Engine& e) {
  e.s.entryState = kIdle;
}

void NoAction(Engine&) {}

}  // namespace numora
