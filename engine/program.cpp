#include "engine/program.h"

#include "engine/dispatcher.h"

namespace numora {

// Not built yet: the program keys have no effect of their own.
void ProgramKey(Engine& e, int /*code*/) {
  e.s.entryState = kIdle;
}
void RunStopKey(Engine& e) {
  ClearPrefix(e);
}
void ProgramModeKey(Engine& e) {
  ClearPrefix(e);
}
void PauseKey(Engine& e) {
  ClearPrefix(e);
}
void SingleStepKey(Engine& e) {
  ClearPrefix(e);
}
void BackStepKey(Engine& e) {
  ClearPrefix(e);
}
void RunProgram(Engine& e) {
  e.s.runState = kStopped;
}

}  // namespace numora
