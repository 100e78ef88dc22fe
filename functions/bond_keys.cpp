#include "engine/dispatcher.h"
#include "functions/function_keys.h"

namespace numora {

// Not built yet: the key only consumes its prefix.
void BondKey(Engine& e, int /*code*/) {
  ClearPrefix(e);
}

}  // namespace numora
