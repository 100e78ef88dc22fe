// What the keys do while program mode is on: they record steps, or move through and clear
// the program.
#pragma once

#include "engine/engine.h"

namespace numora {

// Every key while program mode is on.
void ProgramKey(Engine& e, int code);

// The recorded forms of the keys, as the key table names them. prefix is the f or g prefix
// that was pending when the key came; it is cleared already.
void RecordKeyStep(Engine& e, int code, Prefix prefix);
void RecordWithoutPrefix(Engine& e, int code, Prefix prefix);
void RecordDigit(Engine& e, int code, Prefix prefix);
void RecordArithmetic(Engine& e, int code, Prefix prefix);
void RecordFinancialKey(Engine& e, int code, Prefix prefix);
void RecordRegisterKey(Engine& e, int code, Prefix prefix);
void RecordPoint(Engine& e, int code, Prefix prefix);
void StartGotoStep(Engine& e, int code, Prefix prefix);
void TogglePrefixInProgram(Engine& e, int code, Prefix prefix);
void StepForwardInProgram(Engine& e, int code, Prefix prefix);
void StepBackInProgram(Engine& e, int code, Prefix prefix);
void ClearProgramInProgram(Engine& e, int code, Prefix prefix);
void LeaveProgramModeInProgram(Engine& e, int code, Prefix prefix);
void IgnoreInProgram(Engine& e, int code, Prefix prefix);

}  // namespace numora
