#include "engine/program.h"

#include <cmath>
#include <cstdio>

#include "engine/dispatcher.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "engine/stack.h"
#include "engine/texts.h"

namespace numora {
namespace {

constexpr int kEmptyLineText = 20017;
constexpr int kOneKeyLineText = 20018;
constexpr int kTwoKeyLineText = 20019;
constexpr int kGotoLineText = 20020;
constexpr int kThreeKeyLineText = 20021;

constexpr unsigned kPauseMilliseconds = 1000;
// x=0 in a program counts anything this small as zero.
constexpr Real kZeroThreshold = 1E-99L;

bool IsGotoStep(const StepKeys& k) {
  return k.count == 3 && k.first == kPrefixG && k.second == kKeyRollDown;
}

// The step stored at k, or an empty step for a number outside the program memory.
uint32_t StepAt(const Engine& e, int k) {
  return k >= 1 && k <= kLastStepNumber ? e.m.prog[k] : 0;
}

void ClearGoto(ProgramRecorder& r) {
  r.gotoPending = 0;
  r.gotoDigits = 0;
  r.gotoTens = 0;
  r.gotoUnits = 0;
  r.gotoPoint = 0;
}

void ClearPending(ProgramRecorder& r) {
  r.pendingKey = 0;
  r.firstKey = 0;
  r.secondKey = 0;
}

// A digit while g GTO is pending: the first gives the tens, the second completes the step
// number, which GTO . nn moves to and GTO nn records.
void GotoDigit(Engine& e, int digit) {
  ProgramRecorder& r = e.s.recorder;
  if (r.gotoDigits == 0) {
    r.gotoTens = static_cast<int16_t>(digit * 10);
    r.gotoDigits = 1;
    return;
  }
  r.gotoUnits = static_cast<int16_t>(digit);
  const int target = r.gotoTens + r.gotoUnits;
  const bool point = r.gotoPoint != 0;
  ClearGoto(r);
  if (point) {
    const int last = LastStep(e);
    e.m.pc = static_cast<int16_t>(target < last ? target : last);
    ShowStep(e, e.m.pc);
  } else {
    RecordStep(e, kPrefixG, kKeyRollDown, target);
  }
}

void RecordDigit(Engine& e, int code, int16_t prefix) {
  ProgramRecorder& r = e.s.recorder;
  if (r.gotoPending) {
    GotoDigit(e, KeyDigit(code));
  } else if (r.pendingKey) {
    const int first = r.firstKey;
    const int second = r.secondKey;
    ClearPending(r);
    RecordStep(e, first, second, code);
  } else {
    RecordStep(e, 0, prefix, code);
  }
}

void RecordFinancialKey(Engine& e, int code, int16_t prefix) {
  ProgramRecorder& r = e.s.recorder;
  if (!r.pendingKey) {
    RecordStep(e, 0, prefix, code);
    return;
  }
  const int pending = r.pendingKey;
  ClearPending(r);
  if (pending == kKeyRcl && prefix == kPrefixG && (code == kKeyN || code == kKeyI))
    RecordStep(e, kKeyRcl, kPrefixG, code);
  else
    RecordStep(e, 0, pending, code);
}

// ÷ × − + and '.' right after STO or RCL become the middle key of a register step. A second
// one (STO ÷ . 3) would make four keys, which no step holds: rather than record a different
// operation, the sequence is refused with a beep. Returns false when no STO or RCL is pending.
bool TakeRegisterModifier(Engine& e, int code) {
  ProgramRecorder& r = e.s.recorder;
  if (!r.pendingKey) return false;
  if (r.firstKey) {
    e.shell->Beep(BeepKind::Default);
    ClearPending(r);
    return true;
  }
  r.firstKey = r.pendingKey;
  r.secondKey = static_cast<int16_t>(code);
  return true;
}

// Number entry ends at a step that changes the flow, as it does when the same keys are
// pressed: the next digit starts a new number. Returns true when a number was being keyed.
bool FinishNumberEntry(Engine& e) {
  if (e.s.entryState != kDigitEntry) return false;
  e.s.entryState = kIdle;
  e.s.eexActive = 0;
  e.s.pointKeyed = 0;
  return true;
}

// A run stops here: a number being keyed is finished and shown as the value it is; any other
// display, a date for one, stays as the last key left it.
void FinishAtStop(Engine& e) {
  if (FinishNumberEntry(e)) ShowX(e);
}

// The run ends: at the end of the program, at GTO 00.
void EndRun(Engine& e) {
  FinishAtStop(e);
  e.s.runState = kStopped;
  e.s.liftEnabled = 1;
  e.s.entryState = kIdle;
}

// A key of the step failed with an error the handler reported itself: the run stops and
// starts over from the top, as after a math error.
void StopOnError(Engine& e) {
  if (e.s.runState == kRunning) e.s.runState = kStopped;
  e.m.pc = 0;
}

// Two-key steps after g that act on the run itself. Returns false for any other step.
bool FlowStepAfterG(Engine& e, int main) {
  switch (main) {
    case kKeyRunStop:  // PSE
      FinishNumberEntry(e);
      ShowX(e);
      RepaintDisplay(e);
      Pause(e, kPauseMilliseconds, true);
      return true;
    case kKeyExchange:  // x<=y
      FinishNumberEntry(e);
      if (e.m.x > e.m.y) ++e.m.pc;
      return true;
    case kKeyClx:  // x=0
      FinishNumberEntry(e);
      if (std::fabs(e.m.x) > kZeroThreshold) ++e.m.pc;
      return true;
    default:
      return false;
  }
}

// Keys that are a step by themselves. SST moves through the program and the prefixes, STO,
// RCL and Off start or end a sequence: none of them is ever recorded alone.
bool RecordableAlone(int key) {
  switch (key) {
    case kKeySst:
    case kKeyOff:
    case kKeyF:
    case kKeyG:
    case kKeySto:
    case kKeyRcl:
      return false;
    default:
      return IsKeyCode(key);
  }
}

bool RecordableAfterF(int key) {
  if (KeyDigit(key) >= 0 || IsFinancialKey(key)) return true;
  switch (key) {
    case kKeySst:  // CLEAR SIGMA
    case kKeyPoint:
    case kKeyPower:
    case kKeyReciprocal:
    case kKeyPercentTotal:
    case kKeyDeltaPercent:
    case kKeyPercent:
    case kKeyExchange:
      return true;
    default:
      return false;
  }
}

bool RecordableAfterG(int key) {
  // After g, SST is BST and R-down is GTO: they move pc and are never stored this way.
  if (IsArithmeticKey(key) || key == kKeySst || key == kKeyRollDown) return false;
  return RecordableAlone(key);
}

bool RecordableTwoKeys(int second, int main) {
  switch (second) {
    case kPrefixF:
      return RecordableAfterF(main);
    case kPrefixG:
      return RecordableAfterG(main);
    case kKeySto:
    case kKeyRcl:
      return KeyDigit(main) >= 0 || IsFinancialKey(main);
    default:
      return false;
  }
}

bool RecordableThreeKeys(int first, int second, int main) {
  if (first == kPrefixG) return second == kKeyRollDown && main <= kLastStepNumber;  // GTO nn
  if (first == kKeyRcl && second == kPrefixG) return main == kKeyN || main == kKeyI;
  if (first != kKeySto && first != kKeyRcl) return false;
  return (IsArithmeticKey(second) || second == kKeyPoint) && KeyDigit(main) >= 0;
}

}  // namespace

bool IsRecordableStep(uint32_t step) {
  if (step > 0xFFFFFF) return false;
  const StepKeys k = DecodeStep(step);
  switch (k.count) {
    case 0:
      return true;
    case 1:
      return RecordableAlone(k.main);
    case 2:
      return RecordableTwoKeys(k.second, k.main);
    default:
      return RecordableThreeKeys(k.first, k.second, k.main);
  }
}

StepKeys DecodeStep(uint32_t step) {
  StepKeys k{static_cast<int>(step >> 16 & 0xFF), static_cast<int>(step >> 8 & 0xFF),
             static_cast<int>(step & 0xFF), 0};
  if (step == 0)
    k.count = 0;
  else if (k.first)
    k.count = 3;
  else if (k.second)
    k.count = 2;
  else
    k.count = 1;
  return k;
}

void ProgramKey(Engine& e, int code) {
  if (!IsKeyCode(code)) return;
  if (code == kKeyOff) {
    LeaveProgramMode(e);
    RequestClose(e);
    return;
  }
  ProgramRecorder& r = e.s.recorder;
  const int16_t p = e.s.prefix;
  r.prefixAtKey = p;
  if (p != kPrefixNone && code != kKeyF && code != kKeyG) ClearPrefix(e);
  const bool f = p == kPrefixF;
  const bool g = p == kPrefixG;

  if (KeyDigit(code) >= 0) {
    RecordDigit(e, code, p);
    return;
  }
  switch (code) {
    case kKeyDivide:
    case kKeyMultiply:
    case kKeySubtract:
    case kKeyAdd:
      if (!TakeRegisterModifier(e, code)) RecordStep(e, 0, 0, code);
      return;
    case kKeyN:
    case kKeyI:
    case kKeyPV:
    case kKeyPMT:
    case kKeyFV:
      RecordFinancialKey(e, code, p);
      return;
    case kKeyChs:
    case kKeyEex:
    case kKeySigmaPlus:
      RecordStep(e, 0, f ? kPrefixNone : p, code);
      return;
    case kKeyRunStop:
      if (f)
        LeaveProgramMode(e);
      else
        RecordStep(e, 0, p, code);
      return;
    case kKeySst:
      if (f)
        RecordStep(e, 0, kPrefixF, code);  // CLEAR SIGMA
      else if (g)
        StepBack(e);
      else
        StepForward(e);
      return;
    case kKeyRollDown:
      if (f) {
        ClearProgram(e);
      } else if (g) {
        ClearGoto(r);
        r.gotoPending = 1;
      } else {
        RecordStep(e, 0, 0, code);
      }
      return;
    case kKeyEnter:
      if (!f) RecordStep(e, 0, p, code);
      return;
    case kKeyF:
    case kKeyG:
      TogglePrefix(e, code);
      return;
    case kKeySto:
    case kKeyRcl:
      r.pendingKey = static_cast<int16_t>(code);
      r.secondKey = static_cast<int16_t>(code);
      r.firstKey = 0;
      return;
    case kKeyPoint:
      if (TakeRegisterModifier(e, code)) return;
      if (r.gotoPending)
        r.gotoPoint = 1;
      else
        RecordStep(e, 0, p, code);
      return;
    default:
      RecordStep(e, 0, p, code);
      return;
  }
}

void RecordStep(Engine& e, int first, int second, int main) {
  // f CLx (CLEAR REG) is never part of a program.
  if (first == 0 && second == kPrefixF && main == kKeyClx) return;
  if (e.m.pc + 1 >= kProgramSize) {
    LeaveProgramMode(e);
    ShowError(e, kErrTooManySteps);
    return;
  }
  ++e.m.pc;
  e.m.prog[e.m.pc] = MakeStep(first, second, main);
  ShowStep(e, e.m.pc);
}

void ShowStep(Engine& e, int step) {
  if (step < 0 || step > kLastStepNumber) return;
  const StepKeys k = DecodeStep(e.m.prog[step]);
  const int digit = KeyDigit(k.main);
  const int main = digit >= 0 && !IsGotoStep(k) ? digit : k.main;
  char line[kDisplayTextMax + 1];
  switch (k.count) {
    case 0:
      std::snprintf(line, sizeof line, "%s", LoadText(kEmptyLineText));
      break;
    case 1:
      std::snprintf(line, sizeof line, LoadText(kOneKeyLineText), step, main);
      break;
    case 2:
      std::snprintf(line, sizeof line, LoadText(kTwoKeyLineText), step, k.second, main);
      break;
    default:
      if (IsGotoStep(k))
        std::snprintf(line, sizeof line, LoadText(kGotoLineText), step, k.first, k.second, main);
      else
        std::snprintf(line, sizeof line, LoadText(kThreeKeyLineText), step, k.first, k.second,
                      main);
      break;
  }
  ShowText(e, line);
}

void StepForward(Engine& e) {
  int pc = e.m.pc + 1;
  if (pc > kLastStepNumber || StepAt(e, pc) == 0) pc = 0;
  e.m.pc = static_cast<int16_t>(pc);
  ShowStep(e, pc);
}

void StepBack(Engine& e) {
  int pc = e.m.pc - 1;
  if (pc < 0) pc = LastStep(e);
  if (StepAt(e, pc) == 0) pc = 0;
  e.m.pc = static_cast<int16_t>(pc);
  ShowStep(e, pc);
}

int LastStep(const Engine& e) {
  for (int k = kLastStepNumber; k >= 1; --k)
    if (e.m.prog[k] != 0) return k;
  return 0;
}

void ClearProgram(Engine& e) {
  e.m.pc = 0;
  for (uint32_t& step : e.m.prog) step = 0;
  ShowStep(e, 0);
}

void LeaveProgramMode(Engine& e) {
  e.s.entryState = kIdle;
  e.s.recorder = ProgramRecorder{};
  e.s.annunciators &= static_cast<uint16_t>(~kAnnPrgm);
  SetAnnunciators(e, e.s.annunciators);
  ShowX(e);
  e.m.pc = 0;
}

void RunStopKey(Engine& e) {
  if (e.s.liftEnabled) {
    PushStack(e);
    e.s.liftEnabled = 0;
  }
  e.s.entryState = kIdle;
  e.s.runState = kRunning;
}

void ProgramModeKey(Engine& e) {
  // A program that replays f P/R stops: its remaining keys must not be recorded.
  if (e.s.runState == kRunning) e.s.runState = kStopped;
  // A sequence left half-typed when program mode last ended is not continued.
  e.s.recorder = ProgramRecorder{};
  // Past the last step (after SST of step 99) means the end: the listing starts at the top.
  if (e.m.pc > kLastStepNumber) e.m.pc = 0;
  e.s.annunciators |= kAnnPrgm;
  ClearPrefix(e);
  e.s.entryState = kProgramMode;
  ShowStep(e, e.m.pc);
}

void PauseKey(Engine& e) {
  // The key is finished before the pause: keys pressed during it act on the result.
  FinishNumberEntry(e);
  e.s.entryState = kIdle;
  e.s.liftEnabled = 1;
  ShowX(e);
  RepaintDisplay(e);
  Pause(e, kPauseMilliseconds, true);
}

void SingleStepKey(Engine& e) {
  // The step's keys run after this key: a number being keyed is finished first, so that
  // they do not continue it.
  FinishNumberEntry(e);
  // A step never executes another step from inside itself: that would nest without end for
  // a step that steps back onto itself.
  if (e.s.keySource == kSourceReplay) return;
  ExecuteStep(e);
}

void BackStepKey(Engine& e) {
  e.m.pc = static_cast<int16_t>(e.m.pc > 0 ? e.m.pc - 1 : LastStep(e));
}

StepOutcome ExecuteStep(Engine& e) {
  if (e.m.pc == 0) e.m.pc = 1;
  const uint32_t step = StepAt(e, e.m.pc);
  if (step == 0) {
    e.m.pc = 0;
    EndRun(e);
    return StepOutcome::Yield;
  }
  const int next = ++e.m.pc;
  const StepKeys k = DecodeStep(step);

  if (k.count == 1) {
    if (k.main == kKeyRunStop) {
      FinishAtStop(e);
      e.s.runState = kStopped;
      return StepOutcome::Yield;
    }
    ReplayKey(e, k.main);
  } else if (k.count == 2) {
    if (k.second == kPrefixG && FlowStepAfterG(e, k.main)) return StepOutcome::Yield;
    ReplayKey(e, k.second);
    ReplayKey(e, k.main);
  } else if (IsGotoStep(k)) {
    e.m.pc = static_cast<int16_t>(k.main);
    if (k.main == 0)
      EndRun(e);
    else
      FinishNumberEntry(e);
    return StepOutcome::Yield;
  } else {
    ReplayKey(e, k.first);
    ReplayKey(e, k.second);
    ReplayKey(e, k.main);
  }

  if (e.s.entryState == kErrorShown) {
    StopOnError(e);
    return StepOutcome::Yield;
  }
  // Keys that move pc themselves (SST, BST, g R↓ with two digits: steps only a file can hold)
  // jumped like a GTO, and yield like one: a loop of them must not keep the user's keys out.
  if (e.m.pc != next) return StepOutcome::Yield;
  return StepOutcome::Continue;
}

void RunProgram(Engine& e) {
  while (e.s.runState == kRunning && ExecuteStep(e) == StepOutcome::Continue) {
  }
  if (e.keyRecorder) e.keyRecorder->RunMayHaveStopped(e);
}

void ReplayKey(Engine& e, int code) {
  if (e.s.entryState == kErrorShown) return;
  e.shell->ReplayKey(code, e.s.runState == kRunning);
}

void Pause(Engine& e, unsigned milliseconds, bool handleEvents) {
  e.shell->Pause(milliseconds, handleEvents);
}

}  // namespace numora
