// What the keys do while program mode is on: they record steps, or move through and clear
// the program.
#pragma once

#include "engine/engine.h"

namespace numora {

// Every key while program mode is on.
void ProgramKey(Engine& e, int code);

// The recorded forms of the keys, as the key table names them. prefix is the f or g prefix
// that was pending when the key came; it is cleared already.
void RecordKeyStep(Engine& e, int code, int16_t prefix);
void RecordWithoutPrefix(Engine& e, int code, int16_t prefix);
void RecordDigit(Engine& e, int code, int16_t prefix);
void RecordArithmetic(Engine& e, int code, int16_t prefix);
void RecordFinancialKey(Engine& e, int code, int16_t prefix);
void RecordRegisterKey(Engine& e, int code, int16_t prefix);
void RecordPoint(Engine& e, int code, int16_t prefix);
void StartGotoStep(Engine& e, int code, int16_t prefix);
void TogglePrefixInProgram(Engine& e, int code, int16_t prefix);
void StepForwardInProgram(Engine& e, int code, int16_t prefix);
void StepBackInProgram(Engine& e, int code, int16_t prefix);
void ClearProgramInProgram(Engine& e, int code, int16_t prefix);
void LeaveProgramModeInProgram(Engine& e, int code, int16_t prefix);
void IgnoreInProgram(Engine& e, int code, int16_t prefix);

}  // namespace numora
