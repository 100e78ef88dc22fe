// The one calculator: its machine state, its engine state, the history of its steps and the
// interfaces through which it reaches the program around it (display, shell, and the key
// recorder when one listens).
// Every part works on the same Engine by reference.
#pragma once

#include <cstdint>

#include "engine/display_model.h"
#include "engine/key_recorder.h"
#include "engine/machine_state.h"
#include "engine/shell.h"
#include "engine/undo_history.h"

namespace numora {

struct Engine {
  MachineState machine;
  EngineState state;
  DisplayModel* display = nullptr;  // null until the display window exists
  Shell* shell = &NullShell();
  uint16_t pendingAnnunciators = 0;    // bits waiting for a display window
  KeyRecorder* keyRecorder = nullptr;  // told of every key handled; null when none listens
  // Desfazer and Refazer. A change made outside the keys records its step with an UndoStep
  // around it (see undo_history.h).
  UndoHistory undo;

  // Connects the display; a display created now adopts the pending annunciator bits.
  void AttachDisplay(DisplayModel* model);
  void AttachShell(Shell* s) { shell = s ? s : &NullShell(); }
};

}  // namespace numora
