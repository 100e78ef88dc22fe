#include "engine/undo_history.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "engine/engine.h"
#include "engine/entry.h"

namespace numora {
namespace {

// Snapshots are copied and compared as bytes: a restored machine then equals, bit for bit,
// the machine that was recorded, padding bytes of the reals included.
static_assert(std::is_trivially_copyable_v<MachineState>);
static_assert(std::is_trivially_copyable_v<EngineState>);
static_assert(std::is_trivially_copyable_v<MachineSnapshot>);

constexpr int kRingSlots = kUndoLevels + 1;  // the levels, and the machine as it is

void ReadDisplay(const DisplayModel& d, DisplayContents& out) {
  out = DisplayContents{};
  std::memcpy(out.text, d.Text(), std::strlen(d.Text()));
  out.exponentValue = static_cast<int16_t>(d.ExponentValue());
  out.exponentSign = d.ExponentSign();
  out.exponentVisible = d.ExponentVisible();
  out.annunciators = d.Annunciators();
}

void WriteDisplay(DisplayModel& d, const DisplayContents& c) {
  d.SetText(c.text);
  if (c.exponentVisible)
    d.ShowExponent(c.exponentValue, c.exponentSign == '-');
  else
    d.HideExponent();
  d.SetAnnunciators(c.annunciators);
}

}  // namespace

void TakeSnapshot(const Engine& e, MachineSnapshot& out) {
  std::memcpy(&out.machine, &e.machine, sizeof out.machine);
  std::memcpy(&out.state, &e.state, sizeof out.state);
  if (e.display)
    ReadDisplay(*e.display, out.display);
  else
    out.display = DisplayContents{};
  out.pendingAnnunciators = e.pendingAnnunciators;
}

void RestoreSnapshot(Engine& e, const MachineSnapshot& snapshot) {
  // The separators follow the system as it is now, not as it was.
  const SystemSeparators separators = e.state.separators;
  const KeySource source = e.state.keyAtHand.keySource;
  std::memcpy(&e.machine, &snapshot.machine, sizeof e.machine);
  std::memcpy(&e.state, &snapshot.state, sizeof e.state);
  e.state.separators = separators;
  e.state.keyAtHand.keySource = source;  // the source of the command at hand
  // A step is never recorded inside a run; should one be, the restored machine stands still
  // rather than claim a run that no timer drives.
  if (e.state.runState == kRunning) e.state.runState = kStopped;
  e.pendingAnnunciators = snapshot.pendingAnnunciators;
  if (e.display) WriteDisplay(*e.display, snapshot.display);
}

bool SameSnapshot(const MachineSnapshot& a, const MachineSnapshot& b) {
  return std::memcmp(&a.machine, &b.machine, sizeof a.machine) == 0 &&
         std::memcmp(&a.state, &b.state, sizeof a.state) == 0 &&
         std::memcmp(&a.display, &b.display, sizeof a.display) == 0 &&
         a.pendingAnnunciators == b.pendingAnnunciators;
}

namespace {

bool SameBytes(const EngineState& a, const EngineState& b, size_t from, size_t to) {
  return std::memcmp(reinterpret_cast<const char*>(&a) + from,
                     reinterpret_cast<const char*>(&b) + from, to - from) == 0;
}

static_assert(offsetof(EngineState, keyAtHand) + sizeof(KeyAtHand) == sizeof(EngineState));

// The engine records alike but for what every key notes for itself (the key at hand, the
// last member): the X it found and its source are no change of their own. Compared in place,
// padding included, as it is copied.
bool SameModesAndEntry(const EngineState& a, const EngineState& b) {
  return SameBytes(a, b, 0, offsetof(EngineState, keyAtHand));
}

// Whether the calculator differs from a snapshot, compared in place: a key pays for one
// snapshot and one comparison.
bool Changed(const Engine& e, const MachineSnapshot& s) {
  if (std::memcmp(&e.machine, &s.machine, sizeof s.machine) != 0) return true;
  if (!SameModesAndEntry(e.state, s.state)) return true;
  if (e.pendingAnnunciators != s.pendingAnnunciators) return true;
  DisplayContents shown;
  if (e.display)
    ReadDisplay(*e.display, shown);
  else
    shown = DisplayContents{};
  return std::memcmp(&shown, &s.display, sizeof shown) != 0;
}

}  // namespace

UndoHistory::UndoHistory() = default;
UndoHistory::~UndoHistory() = default;

MachineSnapshot& UndoHistory::Slot(int index) {
  // The ring turns only once it is full, so a slot not yet made is always the next one.
  const size_t at = static_cast<size_t>((first_ + index) % kRingSlots);
  if (at >= ring_.size()) {
    if (ring_.size() == ring_.capacity())
      ring_.reserve(std::min<size_t>(kRingSlots, std::max<size_t>(16, ring_.capacity() * 2)));
    ring_.resize(at + 1);
  }
  return ring_[at];
}

void UndoHistory::BeginStep(const Engine& e) {
  if (depth_++ > 0) return;
  if (!open_) open_ = std::make_unique<MachineSnapshot>();
  TakeSnapshot(e, *open_);
}

void UndoHistory::EndStep(const Engine& e) {
  if (depth_ == 0 || --depth_ > 0) return;
  if (!Changed(e, *open_)) return;
  Keep(*open_);
}

void UndoHistory::Keep(const MachineSnapshot& before) {
  std::memcpy(&Slot(cursor_), &before, sizeof before);
  ++cursor_;
  stored_ = cursor_;  // the steps that were undone are gone
  if (cursor_ > kUndoLevels) {
    first_ = (first_ + 1) % kRingSlots;  // the oldest step goes
    --cursor_;
    --stored_;
  }
}

bool UndoHistory::Undo(Engine& e) {
  if (!CanUndo()) return false;
  // The machine as it is becomes the step Refazer comes back to.
  TakeSnapshot(e, Slot(cursor_));
  if (stored_ <= cursor_) stored_ = cursor_ + 1;
  --cursor_;
  RestoreSnapshot(e, Slot(cursor_));
  return true;
}

bool UndoHistory::Redo(Engine& e) {
  if (!CanRedo()) return false;
  ++cursor_;
  RestoreSnapshot(e, Slot(cursor_));
  return true;
}

void UndoHistory::Clear() {
  ring_ = {};
  open_.reset();
  first_ = cursor_ = stored_ = depth_ = 0;
}

UndoStep::UndoStep(Engine& e) : engine_(e) {
  engine_.undo.BeginStep(engine_);
}

UndoStep::~UndoStep() {
  engine_.undo.EndStep(engine_);
}

namespace {

bool MoveThroughHistory(Engine& e, bool forward) {
  StopProgram(e);
  const bool moved = forward ? e.undo.Redo(e) : e.undo.Undo(e);
  if (moved && e.keyRecorder) e.keyRecorder->StepUndone(e, forward);
  return moved;
}

}  // namespace

bool UndoLastStep(Engine& e) {
  return MoveThroughHistory(e, false);
}

bool RedoStep(Engine& e) {
  return MoveThroughHistory(e, true);
}

}  // namespace numora
