#include "shell/step_preview.h"

#include "engine/program.h"

namespace numora {
std::optional<int> PreviewStepNumber(const Engine& e) {
  switch (e.s.prefix) {
    case kPrefixF:
      return std::nullopt;
    case kPrefixG:
      return e.m.pc == 0 ? LastStep(e) : e.m.pc - 1;
    default:
      return e.m.pc < 1 ? 1 : e.m.pc;
  }
}

void ShowStepLine(Engine& e, int k) {
  ShowStep(e, k);
}

}  // namespace numora
