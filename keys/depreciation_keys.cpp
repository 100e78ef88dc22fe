#include "engine/entry.h"
#include "engine/key_codes.h"
#include "engine/stack.h"
#include "functions/depreciation.h"
#include "keys/function_keys.h"

namespace numora {

// f %T (SL), f Δ% (SOYD) and f % (DB): the cost in PV, the salvage value in FV, the life in
// n, the year in X and, for DB, the factor in i. X receives the depreciation of the year and
// Y the amount still to be depreciated; the old X and Y move up to Z and T.
void DepreciationKey(Engine& e, int code) {
  ClearPrefix(e);
  const DepreciationInputs in{e.machine.finPV, e.machine.finFV, LifeInYears(e.machine.finN),
                              YearOfInterest(e.machine.x)};
  DepreciationResult result;
  if (code == kKeyPercentTotal)
    result = StraightLine(in);
  else if (code == kKeyDeltaPercent)
    result = SumOfYearsDigits(in);
  else
    result = DecliningBalance(in, e.machine.finI);
  PushStack(e);
  PushStack(e);
  e.machine.y = result.remaining;
  e.machine.x = result.amount;
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

}  // namespace numora
