// The key dispatcher: every key of every origin, through the key table.
#pragma once

#include "engine/entry.h"

namespace numora {

// Handles one key code. The shell sets keySource before the call. A key recorder, when the
// engine has one, is told of the key afterwards.
void DispatchKey(Engine& e, int code);
// The backspace command (Backspace and Left arrow), handled outside DispatchKey.
void BackspaceKey(Engine& e);

}  // namespace numora
