#include "engine/dispatcher.h"
#include "functions/function_keys.h"

namespace numora {

// Not built yet: the key only consumes its prefix.
void DateKey(Engine& e) {
  ClearPrefix(e);
}
void DeltaDaysKey(Engine& e) {
  ClearPrefix(e);
}

}  // namespace numora
