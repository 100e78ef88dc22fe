#include "engine/program.h"

#include <cmath>
#include <cstdio>

#include "engine/display.h"
#include "engine/entry.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "engine/stack.h"
#include "engine/texts.h"

namespace numora {
namespace {

constexpr unsigned kPauseMilliseconds = 1000;
// x=0 in a program counts anything this small as zero.
constexpr Real kZeroThreshold = 1E-99L;

// The step stored at k, or an empty step for a number outside the program memory.
uint32_t StepAt(const Engine& e, int k) {
  return k >= 1 && k <= kLastStepNumber ? e.machine.prog[k] : 0;
}

// Number entry ends at a step that changes the flow, as it does when the same keys are
// pressed: the next digit starts a new number. Returns true when a number was being keyed.
bool FinishNumberEntry(Engine& e) {
  if (e.state.entryState != kDigitEntry) return false;
  e.state.entryState = kIdle;
  e.state.number.eexActive = false;
  e.state.number.pointKeyed = false;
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
  e.state.runState = kStopped;
  e.state.liftEnabled = true;
  e.state.entryState = kIdle;
}

// A key of the step failed with an error the handler reported itself: the run stops and
// starts over from the top, as after a math error.
void StopOnError(Engine& e) {
  if (e.state.runState == kRunning) e.state.runState = kStopped;
  e.machine.pc = 0;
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
      if (e.machine.x > e.machine.y) ++e.machine.pc;
      return true;
    case kKeyClx:  // x=0
      FinishNumberEntry(e);
      if (std::fabs(e.machine.x) > kZeroThreshold) ++e.machine.pc;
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

bool IsGotoStep(const StepKeys& k) {
  return k.count == 3 && k.first == kPrefixG && k.second == kKeyRollDown;
}

int ShownMainKey(const StepKeys& k) {
  const int digit = KeyDigit(k.main);
  return digit >= 0 && !IsGotoStep(k) ? digit : k.main;
}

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

void RecordStep(Engine& e, int first, int second, int main) {
  // f CLx (CLEAR REG) is never part of a program.
  if (first == 0 && second == kPrefixF && main == kKeyClx) return;
  if (e.machine.pc + 1 >= kProgramSize) {
    LeaveProgramMode(e);
    ShowError(e, kErrTooManySteps);
    return;
  }
  ++e.machine.pc;
  e.machine.prog[e.machine.pc] = MakeStep(first, second, main);
  ShowStep(e, e.machine.pc);
}

void ShowStep(Engine& e, int step) {
  if (step < 0 || step > kLastStepNumber) return;
  const StepKeys k = DecodeStep(e.machine.prog[step]);
  const int main = ShownMainKey(k);
  char line[kDisplayTextMax + 1];
  switch (k.count) {
    case 0:
      std::snprintf(line, sizeof line, "%s", LoadText(kTextEmptyProgramLine));
      break;
    case 1:
      std::snprintf(line, sizeof line, LoadText(kTextOneKeyLine), step, main);
      break;
    case 2:
      std::snprintf(line, sizeof line, LoadText(kTextTwoKeyLine), step, k.second, main);
      break;
    default:
      if (IsGotoStep(k))
        std::snprintf(line, sizeof line, LoadText(kTextGotoLine), step, k.first, k.second, main);
      else
        std::snprintf(line, sizeof line, LoadText(kTextThreeKeyLine), step, k.first, k.second,
                      main);
      break;
  }
  ShowText(e, line);
}

void StepForward(Engine& e) {
  int pc = e.machine.pc + 1;
  if (pc > kLastStepNumber || StepAt(e, pc) == 0) pc = 0;
  e.machine.pc = static_cast<int16_t>(pc);
  ShowStep(e, pc);
}

void StepBack(Engine& e) {
  int pc = e.machine.pc - 1;
  if (pc < 0) pc = LastStep(e);
  if (StepAt(e, pc) == 0) pc = 0;
  e.machine.pc = static_cast<int16_t>(pc);
  ShowStep(e, pc);
}

int LastStep(const Engine& e) {
  for (int k = kLastStepNumber; k >= 1; --k)
    if (e.machine.prog[k] != 0) return k;
  return 0;
}

void ClearProgram(Engine& e) {
  e.machine.pc = 0;
  for (uint32_t& step : e.machine.prog) step = 0;
  ShowStep(e, 0);
}

void LeaveProgramMode(Engine& e) {
  e.state.entryState = kIdle;
  e.state.recorder = ProgramRecorder{};
  e.state.annunciators &= static_cast<uint16_t>(~kAnnPrgm);
  SetAnnunciators(e, e.state.annunciators);
  ShowX(e);
  e.machine.pc = 0;
}

void RunStopKey(Engine& e) {
  if (e.state.liftEnabled) {
    PushStack(e);
    e.state.liftEnabled = false;
  }
  e.state.entryState = kIdle;
  e.state.runState = kRunning;
}

void ProgramModeKey(Engine& e) {
  // A program that replays f P/R stops: its remaining keys must not be recorded.
  if (e.state.runState == kRunning) e.state.runState = kStopped;
  // A sequence left half-typed when program mode last ended is not continued.
  e.state.recorder = ProgramRecorder{};
  // Past the last step (after SST of step 99) means the end: the listing starts at the top.
  if (e.machine.pc > kLastStepNumber) e.machine.pc = 0;
  e.state.annunciators |= kAnnPrgm;
  ClearPrefix(e);
  e.state.entryState = kProgramMode;
  ShowStep(e, e.machine.pc);
}

void PauseKey(Engine& e) {
  // The key is finished before the pause: keys pressed during it act on the result.
  FinishNumberEntry(e);
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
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
  if (e.state.keyAtHand.keySource == kSourceReplay) return;
  ExecuteStep(e);
}

void BackStepKey(Engine& e) {
  e.machine.pc = static_cast<int16_t>(e.machine.pc > 0 ? e.machine.pc - 1 : LastStep(e));
}

StepOutcome ExecuteStep(Engine& e) {
  if (e.machine.pc == 0) e.machine.pc = 1;
  const uint32_t step = StepAt(e, e.machine.pc);
  if (step == 0) {
    e.machine.pc = 0;
    EndRun(e);
    return StepOutcome::Yield;
  }
  const int next = ++e.machine.pc;
  const StepKeys k = DecodeStep(step);

  if (k.count == 1) {
    if (k.main == kKeyRunStop) {
      FinishAtStop(e);
      e.state.runState = kStopped;
      return StepOutcome::Yield;
    }
    ReplayKey(e, k.main);
  } else if (k.count == 2) {
    if (k.second == kPrefixG && FlowStepAfterG(e, k.main)) return StepOutcome::Yield;
    ReplayKey(e, k.second);
    ReplayKey(e, k.main);
  } else if (IsGotoStep(k)) {
    e.machine.pc = static_cast<int16_t>(k.main);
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

  if (e.state.entryState == kErrorShown) {
    StopOnError(e);
    return StepOutcome::Yield;
  }
  // Keys that move pc themselves (SST, BST, g R↓ with two digits: steps only a file can hold)
  // jumped like a GTO, and yield like one: a loop of them must not keep the user's keys out.
  if (e.machine.pc != next) return StepOutcome::Yield;
  return StepOutcome::Continue;
}

void RunProgram(Engine& e) {
  while (e.state.runState == kRunning && ExecuteStep(e) == StepOutcome::Continue) {
  }
  if (e.keyRecorder) e.keyRecorder->RunMayHaveStopped(e);
}

void ReplayKey(Engine& e, int code) {
  if (e.state.entryState == kErrorShown) return;
  e.shell->ReplayKey(code, e.state.runState == kRunning);
}

void Pause(Engine& e, unsigned milliseconds, bool handleEvents) {
  e.shell->Pause(milliseconds, handleEvents);
}

}  // namespace numora
