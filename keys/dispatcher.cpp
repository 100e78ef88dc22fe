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
  if (e.state.entryState != kDigitEntry) {
    e.state.number.eexActive = false;
    e.state.number.pointKeyed = false;
  }
}

void UpdateFinKeyMode(Engine& e, int code) {
  if (e.state.finKeyModeNext != kFinUnchanged) {
    e.state.finKeyMode = e.state.finKeyModeNext;
    e.state.finKeyModeNext = kFinUnchanged;
  } else {
    e.state.finKeyMode = IsFinancialKey(code) ? kFinCompute : kFinStore;
  }
}

void RefreshDisplay(Engine& e) {
  if (e.state.entryState == kErrorShown) return;
  if (e.state.entryState == kDigitEntry) {
    e.machine.x = NumberTextValue(e);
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
    e.state.entryState = kIdle;
    return false;
  }
  ++e.state.pending.gotoDigitCount;
  if (e.state.pending.gotoDigitCount >= 2) {
    e.machine.pc = static_cast<int16_t>(e.state.pending.gotoTens + digit);
    e.state.entryState = kIdle;
  } else {
    e.state.pending.gotoTens = static_cast<int16_t>(digit * 10);
  }
  return true;
}

// Everything of a key after the global rules, inside the key's recovery point.
void HandleKey(Engine& e, int code) {
  DropFlagsOutsideEntry(e);
  if (e.state.entryState == kGotoEntry && GotoDigit(e, code)) return;
  const bool ends =
      InKeyTable(code) && KeyTableEntry(code).ForPrefix(e.state.pending.prefix).run(e, code);
  DropFlagsOutsideEntry(e);
  // An operator recorded after STO belongs to that STO: a key that cancels it drops it.
  if (e.state.entryState != kStoPending) e.state.pending.stoOperator = 0;
  if (ends) return;
  UpdateFinKeyMode(e, code);
  RefreshDisplay(e);
}

// What the key recorder sees before a key.
KeyReport ReportBefore(const Engine& e, int code) {
  KeyReport r;
  r.code = code;
  r.prefix = e.state.pending.prefix;
  r.entryState = e.state.entryState;
  r.runState = e.state.runState;
  r.keySource = e.state.keyAtHand.keySource;
  r.fixDigits = e.state.modes.fixDigits;
  r.sciDisplay = e.state.modes.sciDisplay;
  r.beginMode = e.state.modes.beginMode;
  r.dateMode = e.state.modes.dateMode;
  r.cFlag = e.state.modes.cFlag;
  r.finKeyMode = e.state.finKeyMode;
  r.x = e.machine.x;
  return r;
}

// DispatchKey without the recorder.
void HandleDispatchedKey(Engine& e, int code) {
  if (e.state.entryState == kStartup) {
    e.state.annunciators = ReadAnnunciators(e);
    e.state.entryState = kIdle;
    ShowX(e);
  }
  if (e.state.entryState == kDateShown) e.state.entryState = kIdle;
  if (e.state.entryState == kErrorShown) {
    ClearError(e);
    return;
  }
  if (e.state.runState == kRunning && e.state.keyAtHand.keySource != kSourceReplay) {
    e.state.runState = kStopped;
    ResetEntry(e);
    e.state.entryState = kIdle;
    ShowX(e);
    e.shell->FocusMainWindow();
    return;
  }
  if (e.state.entryState == kProgramMode) {
    ProgramKey(e, code);
    return;
  }

  e.state.keyAtHand.xBeforeKey = e.machine.x;
  e.state.keyAtHand.xForRecovery = e.machine.x;
  try {
    HandleKey(e, code);
  } catch (const MathError& error) {
    ShowMathError(e, error.code);
    e.machine.x = e.state.keyAtHand.xForRecovery;
    e.state.entryState = kErrorShown;
    e.state.runState = kStopped;
    e.machine.pc = 0;
    DropFlagsOutsideEntry(e);
  }
}

// BackspaceKey without the recorder.
void HandleBackspace(Engine& e) {
  ClearPrefix(e);
  if (e.state.entryState == kErrorShown) {
    ClearError(e);
    return;
  }
  if (e.state.runState == kRunning) {
    e.state.runState = kStopped;
    return;
  }
  if (e.state.entryState == kIdle || e.state.entryState == kStartup) {
    ClearXKey(e);
    return;
  }
  if (e.state.entryState != kDigitEntry) return;

  if (e.state.number.eexActive && e.state.number.expText.length > 1) {
    e.state.number.expText.DropLast();
    e.machine.x = NumberTextValue(e);
    ShowExponent(e, std::atoi(e.state.number.expText.c_str()), e.state.number.exponentSign);
    return;
  }
  if (e.state.number.eexActive) {
    e.state.number.expText.Clear();
    e.state.number.eexActive = false;
    e.state.number.exponentSign = ' ';
  }
  if (!e.state.number.pointKeyed) {
    if (e.state.number.intText.length > 1) {
      e.state.number.intText.DropLast();
    } else {
      ClearXKey(e);
      return;
    }
  } else if (e.state.number.fracText.length > 1) {
    e.state.number.fracText.DropLast();
  } else {
    e.state.number.pointKeyed = false;  // the point goes with the last fraction digit
    e.state.number.fracText.Clear();
  }
  e.machine.x = NumberTextValue(e);
  ShowTypedNumber(e);
}

// Whether a key begins a step of the undo history. A key that finds a prefix, STO, RCL or
// GTO waiting finishes the step of the key that began it; the keys of a running program, and
// the key that stops it, belong to the step of its R/S.
bool BeginsUndoStep(const Engine& e) {
  const EngineState& s = e.state;
  if (s.runState == kRunning || s.keyAtHand.keySource == kSourceReplay) return false;
  if (s.pending.prefix != kPrefixNone) return false;
  if (s.entryState == kStoPending || s.entryState == kRclPending || s.entryState == kGotoEntry)
    return false;
  if (s.entryState == kProgramMode && (s.recorder.pendingKey != 0 || s.recorder.gotoPending))
    return false;
  return true;
}

// A key or the backspace command, with its undo step and its report to the recorder.
template <typename Handle>
void RunKey(Engine& e, int code, Handle handle) {
  const bool step = BeginsUndoStep(e);
  if (step) e.undo.BeginStep(e);
  if (e.keyRecorder) {
    const KeyReport before = ReportBefore(e, code);
    handle();
    e.keyRecorder->KeyHandled(e, before);
  } else {
    handle();
  }
  if (step) e.undo.EndStep(e);
}

}  // namespace

void DispatchKey(Engine& e, int code) {
  RunKey(e, code, [&] { HandleDispatchedKey(e, code); });
}

void BackspaceKey(Engine& e) {
  RunKey(e, kCmdBackspace, [&] { HandleBackspace(e); });
}

}  // namespace numora
