// The RPN stack: lifting and dropping X, Y, Z and T.
#pragma once

#include "engine/engine.h"

namespace numora {

// T = Z, Z = Y, Y = X; X keeps its value.
void PushStack(Engine& e);
// X = Y, Y = Z, Z = T; T keeps its value. Returns the old X.
Real DropStack(Engine& e);

}  // namespace numora
