// Keystroke programs: recording, listing, stepping and running.
//
// A step holds up to three key codes, one per byte: the first key in bits 16..23, the second
// in bits 8..15 and the main key in bits 0..7. A GTO step keeps the target step number in the
// main byte. The value 0 is an empty step and marks the end of the program.
#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace numora {

inline constexpr uint32_t MakeStep(int first, int second, int main) {
  return static_cast<uint32_t>(first & 0xFF) << 16 | static_cast<uint32_t>(second & 0xFF) << 8 |
         static_cast<uint32_t>(main & 0xFF);
}

// The keys of a step, and how many of them there are (0 for an empty step).
struct StepKeys {
  int first;
  int second;
  int main;
  int count;
};
StepKeys DecodeStep(uint32_t step);
// Whether program mode can record this step (an empty step included). A state file holds any
// number; only these are a program.
bool IsRecordableStep(uint32_t step);

// Whether the run goes on with the next step or hands control back to the message loop.
enum class StepOutcome { Continue, Yield };

// Stores a step at pc + 1, replacing what was there, and shows its line.
void RecordStep(Engine& e, int first, int second, int main);
// Shows the program line of a step (nothing for a number outside 0..99).
void ShowStep(Engine& e, int step);
void StepForward(Engine& e);
void StepBack(Engine& e);
// The highest step that is not empty, or 0.
int LastStep(const Engine& e);
void ClearProgram(Engine& e);
void LeaveProgramMode(Engine& e);

// R/S outside program mode: start the program at pc.
void RunStopKey(Engine& e);
// f P/R outside program mode.
void ProgramModeKey(Engine& e);
// g PSE outside program mode.
void PauseKey(Engine& e);
// SST outside program mode: execute one step. Replayed by a step, it executes nothing: the
// run loop goes on at pc, which is the step it would have executed.
void SingleStepKey(Engine& e);
// g BST outside program mode.
void BackStepKey(Engine& e);

// Executes the step at pc.
StepOutcome ExecuteStep(Engine& e);
// Runs steps until one yields; the shell calls it whenever it is idle and runState is 8.
void RunProgram(Engine& e);
// Feeds one key of a step to the shell as a replayed key: handled at once while a program
// runs, queued behind the current key otherwise, dropped while an error is shown.
void ReplayKey(Engine& e, int code);
// Waits the given milliseconds, handling user input meanwhile when asked.
void Pause(Engine& e, unsigned milliseconds, bool handleEvents);

}  // namespace numora
