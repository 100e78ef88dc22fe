// The one table of the keys: per key code, what the key does without a prefix, after f and
// after g, both outside program mode and in it. The dispatcher and the program recorder read
// it; the handlers it names are small functions of their own.
#pragma once

#include <array>
#include <cstdint>

#include "engine/engine.h"
#include "engine/key_codes.h"

namespace numora {

// What a key does outside program mode. Returns true when the key ends the dispatch: the
// financial key mode stays as it is and the display is not refreshed.
using KeyHandler = bool (*)(Engine& e, int code);
// What a key does in program mode: records its part of a step, or acts on the program.
// prefix is the prefix that was pending when the key came; it is cleared already.
using StepRecorder = void (*)(Engine& e, int code, Prefix prefix);

struct KeyAction {
  KeyHandler run = nullptr;
  StepRecorder record = nullptr;
};

struct KeyEntry {
  KeyAction plain;
  KeyAction f;
  KeyAction g;

  constexpr const KeyAction& ForPrefix(Prefix prefix) const {
    return prefix == kPrefixF ? f : prefix == kPrefixG ? g : plain;
  }
};

using KeyTable = std::array<KeyEntry, kLastKeyCode - kFirstKeyCode + 1>;

inline constexpr bool InKeyTable(int code) {
  return code >= kFirstKeyCode && code <= kLastKeyCode;
}
extern const KeyTable kKeyTable;

// The entry of a code from kFirstKeyCode to kLastKeyCode; the code without a key (46) does
// nothing and records nothing.
inline const KeyEntry& KeyTableEntry(int code) {
  return kKeyTable[static_cast<size_t>(code - kFirstKeyCode)];
}

}  // namespace numora
