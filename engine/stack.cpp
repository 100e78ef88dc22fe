#include "engine/stack.h"

namespace numora {

void PushStack(Engine& e) {
  e.m.t = e.m.z;
  e.m.z = e.m.y;
  e.m.y = e.m.x;
}

Real DropStack(Engine& e) {
  const Real old = e.m.x;
  e.m.x = e.m.y;
  e.m.y = e.m.z;
  e.m.z = e.m.t;
  return old;
}

}  // namespace numora
