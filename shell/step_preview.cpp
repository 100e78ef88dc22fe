#include "shell/step_preview.h"

#include <cstdio>

#include "engine/display.h"
#include "engine/display_model.h"
#include "engine/key_codes.h"
#include "engine/texts.h"

namespace numora {
namespace {

constexpr int kGotoFirst = kKeyG;
constexpr int kGotoSecond = kKeyRollDown;

// A digit key is listed as its digit, every other key as its code.
int Listed(int key) {
  const int digit = KeyDigit(key);
  return digit >= 0 ? digit : key;
}

}  // namespace

int LastProgramStep(const Engine& e) {
  for (int k = kLastStepNumber; k >= 1; --k)
    if (e.m.prog[k] != 0) return k;
  return 0;
}

std::optional<int> PreviewStepNumber(const Engine& e) {
  switch (e.s.prefix) {
    case kPrefixF:
      return std::nullopt;
    case kPrefixG:
      return e.m.pc == 0 ? LastProgramStep(e) : e.m.pc - 1;
    default:
      return e.m.pc < 1 ? 1 : e.m.pc;
  }
}

void FormatStepLine(const Engine& e, int k, char* out, int size) {
  const auto length = static_cast<size_t>(size);
  out[0] = '\0';
  if (k < 0 || k > kLastStepNumber) return;
  const uint32_t step = e.m.prog[k];
  const int first = static_cast<int>((step >> 16) & 0xFF);
  const int second = static_cast<int>((step >> 8) & 0xFF);
  const int main = static_cast<int>(step & 0xFF);
  if (step == 0)
    std::snprintf(out, length, "%s", LoadText(20017));
  else if (first == 0 && second == 0)
    std::snprintf(out, length, LoadText(20018), k, Listed(main));
  else if (first == 0)
    std::snprintf(out, length, LoadText(20019), k, second, Listed(main));
  else if (first == kGotoFirst && second == kGotoSecond)
    std::snprintf(out, length, LoadText(20020), k, first, second, main);
  else
    std::snprintf(out, length, LoadText(20021), k, first, second, Listed(main));
}

void ShowStepLine(Engine& e, int k) {
  char line[kDisplayTextMax + 1];
  FormatStepLine(e, k, line, sizeof line);
  if (line[0]) ShowText(e, line);
}

}  // namespace numora
