#include "engine/dispatcher.h"
#include "functions/function_keys.h"

namespace numora {

// Not built yet: the key only consumes its prefix.
void SigmaKey(Engine& e, int /*code*/) {
  ClearPrefix(e);
}
void StatisticsDigitKey(Engine& e, int /*digit*/) {
  ClearPrefix(e);
}
void StandardDeviationKey(Engine& e) {
  ClearPrefix(e);
}

}  // namespace numora
