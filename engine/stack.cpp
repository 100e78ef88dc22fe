/*
 * Moves the stack one level; each copy reads a register before the next copy overwrites it.
 */
#include "engine/stack.h"

namespace numora {

void PushStack(Engine& e) {
  e.machine.t = e.machine.z;
  e.machine.z = e.machine.y;
  e.machine.y = e.machine.x;
}

Real DropStack(Engine& e) {
  const Real old = e.machine.x;
  e.machine.x = e.machine.y;
  e.machine.y = e.machine.z;
  e.machine.z = e.machine.t;
  return old;
}

}  // namespace numora
