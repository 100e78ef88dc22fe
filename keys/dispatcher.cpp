#include "keys/dispatcher.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/display.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "keys/key_table.h"
#include "keys/program_keys.h"
#include "keys/stack_keys.h"

namespace numora {
namespace {

// The point and the exponent belong to the number being keyed: outside digit entry neither
// may act, whatever finished the number (a key, an error, a stopped program) or when no
// number was started at all (EEX while RCL waits for its register).
void DropFlagsOutsideEntry(Engine& e) {
  if (e.s.entryState != kDigitEntry) {
    e.s.eexActive = false;
    e.s.pointKeyed = false;
  }
}

void UpdateFinKeyMode(Engine& e, int code) {
  if (e.s.finKeyModeNext != kFinUnchanged) {
    e.s.finKeyMode = e.s.finKeyModeNext;
    e.s.finKeyModeNext = kFinUnchanged;
  } else {
    e.s.finKeyMode = IsFinancialKey(code) ? kFinCompute : kFinStore;
  }
}

void RefreshDisplay(Engine& e) {
  if (e.s.entryState == kErrorShown) return;
  if (e.s.entryState == kDigitEntry) {
    e.m.x = NumberTextValue(e);
    ShowTypedNumber(e);
  } else {
    ShowX(e);
  }
}

// g GTO outside program mode: two digits give the step. Returns true when the key was one
// of the digits.
bool GotoDigit(Engine& e, int code) {
  const int digit = KeyDigit(code);
  if (digit < 0) {
    e.s.entryState = kIdle;
    return false;
  }
  ++e.s.gotoDigitCount;
  if (e.s.gotoDigitCount >= 2) {
    e.m.pc = static_cast<int16_t>(e.s.gotoTens + digit);
    e.s.entryState = kIdle;
  } else {
    e.s.gotoTens = static_cast<int16_t>(digit * 10);
  }
  return true;
}

// Everything of a key after the global rules, inside the key's recovery point.
void HandleKey(Engine& e, int code) {
  DropFlagsOutsideEntry(e);
  if (e.s.entryState == kGotoEntry && GotoDigit(e, code)) return;
  const bool ends = InKeyTable(code) && KeyTableEntry(code).ForPrefix(e.s.prefix).run(e, code);
  DropFlagsOutsideEntry(e);
  // An operator recorded after STO belongs to that STO: a key that cancels it drops it.
  if (e.s.entryState != kStoPending) e.s.stoOperator = 0;
  if (ends) return;
  UpdateFinKeyMode(e, code);
  RefreshDisplay(e);
}

}  // namespace

void DispatchKey(Engine& e, int code) {
  if (e.s.entryState == kStartup) {
    e.s.annunciators = ReadAnnunciators(e);
    e.s.entryState = kIdle;
    ShowX(e);
  }
  if (e.s.entryState == kDateShown) e.s.entryState = kIdle;
  if (e.s.entryState == kErrorShown) {
    ClearError(e);
    return;
  }
  if (e.s.runState == kRunning && e.s.keySource != kSourceReplay) {
    e.s.runState = kStopped;
    ResetEntry(e);
    e.s.entryState = kIdle;
    ShowX(e);
    e.shell->FocusMainWindow();
    return;
  }
  if (e.s.entryState == kProgramMode) {
    ProgramKey(e, code);
    return;
  }

  e.s.xBeforeKey = e.m.x;
  e.s.xForRecovery = e.m.x;
  try {
    HandleKey(e, code);
  } catch (const MathError& error) {
    ShowMathError(e, error.code);
    e.m.x = e.s.xForRecovery;
    e.s.entryState = kErrorShown;
    e.s.runState = kStopped;
    e.m.pc = 0;
    DropFlagsOutsideEntry(e);
  }
}

void BackspaceKey(Engine& e) {
  ClearPrefix(e);
  if (e.s.entryState == kErrorShown) {
    ClearError(e);
    return;
  }
  if (e.s.runState == kRunning) {
    e.s.runState = kStopped;
    return;
  }
  if (e.s.entryState == kIdle || e.s.entryState == kStartup) {
    ClearXKey(e);
    return;
  }
  if (e.s.entryState != kDigitEntry) return;

  if (e.s.eexActive && e.s.expText.length > 1) {
    e.s.expText.DropLast();
    e.m.x = NumberTextValue(e);
    ShowExponent(e, std::atoi(e.s.expText.c_str()), e.s.exponentSign);
    return;
  }
  if (e.s.eexActive) {
    e.s.expText.Clear();
    e.s.eexActive = false;
    e.s.exponentSign = ' ';
  }
  if (!e.s.pointKeyed) {
    if (e.s.intText.length > 1) {
      e.s.intText.DropLast();
    } else {
      ClearXKey(e);
      return;
    }
  } else if (e.s.fracText.length > 1) {
    e.s.fracText.DropLast();
  } else {
    e.s.pointKeyed = false;  // the point goes with the last fraction digit
    e.s.fracText.Clear();
  }
  e.m.x = NumberTextValue(e);
  ShowTypedNumber(e);
}

}  // namespace numora
