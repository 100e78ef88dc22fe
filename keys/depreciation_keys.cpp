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
  const DepreciationInputs in{e.m.finPV, e.m.finFV, LifeInYears(e.m.finN), YearOfInterest(e.m.x)};
  DepreciationResult result;
  if (code == kKeyPercentTotal)
    result = StraightLine(in);
  else if (code == kKeyDeltaPercent)
    result = SumOfYearsDigits(in);
  else
    result = DecliningBalance(in, e.m.finI);
  PushStack(e);
  PushStack(e);
  e.m.y = result.remaining;
  e.m.x = result.amount;
  e.s.entryState = kIdle;
  e.s.liftEnabled = true;
}

}  // namespace numora
