// What happens when an allocation fails: the user chooses to end the program or to let the
// allocator try again.
#pragma once

#include "engine/shell.h"

namespace numora {

// Installs the handler the allocator calls when it runs out of memory; the shell shows the
// box. Passing null removes it.
void InstallOutOfMemoryHandler(Shell* shell);

}  // namespace numora
