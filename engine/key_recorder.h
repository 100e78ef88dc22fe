// What the dispatcher tells a recorder about the keys it handles: the state a key found, so
// that the recorder can compare it with the state the key left. The paper tape is such a
// recorder. An engine without one pays a single test per key.
#pragma once

#include <cstdint>
#include <string>

#include "engine/machine_state.h"

namespace numora {

struct Engine;

// The state a key found when it came.
struct KeyReport {
  int code = 0;  // a key code, or kCmdBackspace
  int16_t prefix = kPrefixNone;
  int16_t entryState = kIdle;
  int16_t runState = kRunInitial;
  int16_t keySource = kSourceNone;
  int16_t fixDigits = 0;
  int16_t sciDisplay = 0;
  int16_t beginMode = 0;
  int16_t dateMode = 0;
  int16_t cFlag = 0;
  int16_t finKeyMode = kFinStore;
  Real x = 0;
};

class KeyRecorder {
 public:
  virtual ~KeyRecorder() = default;
  // After the dispatcher (or the backspace command) handled a key; before holds what the key
  // found, e what it left.
  virtual void KeyHandled(const Engine& e, const KeyReport& before) = 0;
  // A program run may have ended outside a key: at its end, at R/S, after an error, or
  // stopped by the shell. Called whenever the runner returns; a recorder ignores the calls
  // that find nothing new.
  virtual void RunMayHaveStopped(const Engine& e) = 0;
  // Desfazer (redone false) or Refazer brought the machine to another step.
  virtual void StepUndone(const Engine& /*e*/, bool /*redone*/) {}
  // Paste put a value in X; before holds what it found (its code is kCmdPaste).
  virtual void ValuePasted(const Engine& /*e*/, const KeyReport& /*before*/) {}
  // An editor set a register ("R3", "FV") to a new value.
  virtual void RegisterSet(const Engine& /*e*/, const char* /*name*/, Real /*value*/) {}
  // A window put one of its results in X (PutValueInX); what names the result, and
  // endedNumber tells that it ended a number being keyed.
  virtual void ValuePut(const Engine& /*e*/, const std::string& /*what*/, bool /*endedNumber*/) {}
};

}  // namespace numora
