// The program line the SST key shows while it is held down.
#pragma once

#include <optional>

#include "engine/engine.h"

namespace numora {

// The step to show: the one at the program counter (step 1 before the first), after g the
// one before it (the last step from 0); nothing after f.
std::optional<int> PreviewStepNumber(const Engine& e);
// Shows the line of step k on the display, with the exponent field hidden.
void ShowStepLine(Engine& e, int k);

}  // namespace numora
