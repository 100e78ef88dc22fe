#include "engine/out_of_memory.h"

#include <cstdlib>
#include <new>

#include "base/language.h"
#include "engine/texts.h"

namespace numora {
namespace {

Shell* handlerShell = nullptr;

// Called by operator new when an allocation fails. Returning makes it try again.
void OutOfMemoryHandler() {
  const BoxAnswer answer =
      handlerShell ? handlerShell->AskAbortRetryIgnore(Tr("Memory Exhausted!"), kProgramClassName)
                   : BoxAnswer::Abort;
  if (answer == BoxAnswer::Abort) std::abort();
}

}  // namespace

void InstallOutOfMemoryHandler(Shell* shell) {
  handlerShell = shell;
  std::set_new_handler(shell ? OutOfMemoryHandler : nullptr);
}

}  // namespace numora
