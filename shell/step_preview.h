// The program line the SST key shows while it is held down.
#pragma once

#include <optional>

#include "engine/engine.h"

namespace numora {

// The highest step that is not empty, or 0 for an empty program.
int LastProgramStep(const Engine& e);
// The step to show: the one at the program counter (step 1 before the first), after g the
// one before it (the last step from 0); nothing after f.
std::optional<int> PreviewStepNumber(const Engine& e);
// Writes the listing line of step k (0..99) as program mode shows it.
void FormatStepLine(const Engine& e, int k, char* out, int size);
// Shows the line of step k on the display, with the exponent field hidden.
void ShowStepLine(Engine& e, int k);

}  // namespace numora
