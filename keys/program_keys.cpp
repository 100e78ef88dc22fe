#include "keys/program_keys.h"

#include "engine/display.h"
#include "engine/entry.h"
#include "engine/key_codes.h"
#include "engine/program.h"
#include "keys/key_table.h"

namespace numora {
namespace {

void ClearGoto(ProgramRecorder& r) {
  r.gotoPending = false;
  r.gotoDigits = 0;
  r.gotoTens = 0;
  r.gotoUnits = 0;
  r.gotoPoint = false;
}

void ClearPending(ProgramRecorder& r) {
  r.pendingKey = 0;
  r.firstKey = 0;
  r.secondKey = 0;
}

// A digit while g GTO is pending: the first gives the tens, the second completes the step
// number, which GTO . nn moves to and GTO nn records.
void GotoDigit(Engine& e, int digit) {
  ProgramRecorder& r = e.state.recorder;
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
    e.machine.pc = static_cast<int16_t>(target < last ? target : last);
    ShowStep(e, e.machine.pc);
  } else {
    RecordStep(e, kPrefixG, kKeyRollDown, target);
  }
}

// ÷ × − + and '.' right after STO or RCL become the middle key of a register step. A second
// one (STO ÷ . 3) would make four keys, which no step holds: rather than record a different
// operation, the sequence is refused with a beep. Returns false when no STO or RCL is pending.
bool TakeRegisterModifier(Engine& e, int code) {
  ProgramRecorder& r = e.state.recorder;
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

}  // namespace

void ProgramKey(Engine& e, int code) {
  if (!IsKeyCode(code)) return;
  if (code == kKeyOff) {
    LeaveProgramMode(e);
    RequestClose(e);
    return;
  }
  ProgramRecorder& r = e.state.recorder;
  const Prefix p = e.state.pending.prefix;
  r.prefixAtKey = p;
  if (p != kPrefixNone && code != kKeyF && code != kKeyG) ClearPrefix(e);
  KeyTableEntry(code).ForPrefix(p).record(e, code, p);
}

void RecordKeyStep(Engine& e, int code, Prefix prefix) {
  RecordStep(e, 0, prefix, code);
}

void RecordWithoutPrefix(Engine& e, int code, Prefix) {
  RecordStep(e, 0, kPrefixNone, code);
}

void RecordDigit(Engine& e, int code, Prefix prefix) {
  ProgramRecorder& r = e.state.recorder;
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

void RecordArithmetic(Engine& e, int code, Prefix) {
  if (!TakeRegisterModifier(e, code)) RecordStep(e, 0, 0, code);
}

void RecordFinancialKey(Engine& e, int code, Prefix prefix) {
  ProgramRecorder& r = e.state.recorder;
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

void RecordRegisterKey(Engine& e, int code, Prefix) {
  ProgramRecorder& r = e.state.recorder;
  r.pendingKey = static_cast<int16_t>(code);
  r.secondKey = static_cast<int16_t>(code);
  r.firstKey = 0;
}

void RecordPoint(Engine& e, int code, Prefix prefix) {
  if (TakeRegisterModifier(e, code)) return;
  ProgramRecorder& r = e.state.recorder;
  if (r.gotoPending)
    r.gotoPoint = true;
  else
    RecordStep(e, 0, prefix, code);
}

void StartGotoStep(Engine& e, int, Prefix) {
  ClearGoto(e.state.recorder);
  e.state.recorder.gotoPending = true;
}

void TogglePrefixInProgram(Engine& e, int code, Prefix) {
  TogglePrefix(e, code);
}

void StepForwardInProgram(Engine& e, int, Prefix) {
  StepForward(e);
}

void StepBackInProgram(Engine& e, int, Prefix) {
  StepBack(e);
}

void ClearProgramInProgram(Engine& e, int, Prefix) {
  ClearProgram(e);
}

void LeaveProgramModeInProgram(Engine& e, int, Prefix) {
  LeaveProgramMode(e);
}

void IgnoreInProgram(Engine&, int, Prefix) {}

}  // namespace numora
