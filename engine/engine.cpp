/*
 * Provides one shared fallback shell and hands waiting annunciator bits to a display once, on
 * attaching.
 */
#include "engine/engine.h"

namespace numora {

Shell& NullShell() {
  static Shell shell;
  return shell;
}

void Engine::AttachDisplay(DisplayModel* model) {
  display = model;
  if (display && pendingAnnunciators != 0) {
    display->SetAnnunciators(pendingAnnunciators);
    pendingAnnunciators = 0;
  }
}

}  // namespace numora
