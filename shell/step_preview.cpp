/*
 * Picks the step to preview from the pending prefix and the program counter, and passes a step
 * number on to the display.
 */
#include "shell/step_preview.h"

#include "engine/program.h"

namespace numora {
std::optional<int> PreviewStepNumber(const Engine& e) {
  switch (e.state.pending.prefix) {
    case kPrefixF:
      return std::nullopt;
    case kPrefixG:
      return e.machine.pc == 0 ? LastStep(e) : e.machine.pc - 1;
    default:
      return e.machine.pc < 1 ? 1 : e.machine.pc;
  }
}

void ShowStepLine(Engine& e, int k) {
  ShowStep(e, k);
}

}  // namespace numora
