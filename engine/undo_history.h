// Desfazer and Refazer: a bounded history of whole-machine snapshots. A snapshot holds the
// machine record (stack, LAST X, the registers with the financial and statistics ones, the
// cash flows, program memory), the engine record (modes, the number being keyed, prefixes) and
// what the display shows. One step is whatever one change did: a key, or a sequence of keys
// that waits for its last key (STO 3, f CLEAR REG), a whole program run from R/S to its stop,
// or a menu command (Paste, an editor's OK, Abrir, Importar Programa). The history lives in
// memory only: a new start has nothing to undo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display_model.h"
#include "engine/machine_state.h"

namespace numora {

struct Engine;

inline constexpr int kUndoLevels = 1000;

// What the display shows, as its four messages set it.
struct DisplayContents {
  char text[kDisplayTextMax + 1] = {};
  int16_t exponentValue = 0;
  char exponentSign = ' ';
  bool exponentVisible = false;
  uint16_t annunciators = 0;
};

struct MachineSnapshot {
  MachineState machine;
  EngineState state;
  DisplayContents display;
  uint16_t pendingAnnunciators = 0;
};

// The size of one level of the history. The history grows with the steps taken, to
// kUndoLevels + 2 snapshots at most.
inline constexpr size_t kUndoLevelBytes = sizeof(MachineSnapshot);

// Copies the whole calculator into a snapshot, and back. The copies are bytewise, so that a
// snapshot taken from a restored machine equals the one it was restored from.
void TakeSnapshot(const Engine& e, MachineSnapshot& out);
void RestoreSnapshot(Engine& e, const MachineSnapshot& snapshot);
bool SameSnapshot(const MachineSnapshot& a, const MachineSnapshot& b);

class UndoHistory {
 public:
  UndoHistory();
  ~UndoHistory();
  UndoHistory(const UndoHistory&) = delete;
  UndoHistory& operator=(const UndoHistory&) = delete;

  // A change is about to happen: the machine as it is now is what Desfazer brings back.
  // BeginStep takes the snapshot, EndStep keeps it as a step when the machine changed
  // meanwhile (and drops the steps that were undone). Steps do not nest: a BeginStep while
  // one is open is ignored, and its EndStep too.
  void BeginStep(const Engine& e);
  void EndStep(const Engine& e);

  // Goes one step back or forward; false, with nothing changed, when there is none.
  bool Undo(Engine& e);
  bool Redo(Engine& e);
  bool CanUndo() const { return cursor_ > 0; }
  bool CanRedo() const { return stored_ > cursor_ + 1; }
  // The steps Desfazer can go back.
  int UndoDepth() const { return cursor_; }
  // Forgets every step.
  void Clear();

 private:
  MachineSnapshot& Slot(int index);
  void Keep(const MachineSnapshot& before);

  // The ring holds the machine at each step, oldest first from first_: cursor_ steps lie
  // behind the machine as it is, and the slots from cursor_ + 1 to stored_ - 1 are the
  // steps Refazer goes forward to. It grows with the steps, up to kUndoLevels + 1 slots.
  std::vector<MachineSnapshot> ring_;
  std::unique_ptr<MachineSnapshot> open_;  // the snapshot of the step being taken
  int first_ = 0;
  int cursor_ = 0;
  int stored_ = 0;
  int depth_ = 0;  // BeginStep calls not yet ended
};

// A step around a change made outside the keys (a menu command, a window that puts a value
// into X): the constructor records the machine as it is, the destructor keeps the step when
// the machine changed.
class UndoStep {
 public:
  explicit UndoStep(Engine& e);
  ~UndoStep();
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

 private:
  Engine& engine_;
};

// Desfazer and Refazer of the menu: a running program stops first; the key recorder (the
// tape) is told. False when there was nothing to undo or redo.
bool UndoLastStep(Engine& e);
bool RedoStep(Engine& e);

}  // namespace numora
