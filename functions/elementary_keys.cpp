#include "engine/dispatcher.h"
#include "functions/function_keys.h"

namespace numora {

// Not built yet: the key only consumes its prefix.
void ElementaryKey(Engine& e, int /*code*/) {
  ClearPrefix(e);
}
void RoundKey(Engine& e) {
  ClearPrefix(e);
}
void FactorialKey(Engine& e) {
  ClearPrefix(e);
}

}  // namespace numora
