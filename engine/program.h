// Keystroke programs: recording, listing, stepping and running.
#pragma once

#include "engine/engine.h"

namespace numora {

// Every key while program mode is on.
void ProgramKey(Engine& e, int code);
// R/S outside program mode: start the program at pc.
void RunStopKey(Engine& e);
// f P/R outside program mode.
void ProgramModeKey(Engine& e);
// g PSE outside program mode.
void PauseKey(Engine& e);
// SST outside program mode: execute one step.
void SingleStepKey(Engine& e);
// g BST outside program mode.
void BackStepKey(Engine& e);
// Runs steps until one yields; the shell calls it whenever it is idle and runState is 8.
void RunProgram(Engine& e);

}  // namespace numora
