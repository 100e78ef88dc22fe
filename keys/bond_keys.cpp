#include "base/checked_math.h"
#include "engine/entry.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "functions/bonds.h"
#include "functions/calendar.h"
#include "keys/function_keys.h"

namespace numora {
namespace {

// PRICE: the price per 100 at the yield in i goes to X, the accrued interest to Y.
void PriceKey(Engine& e, CalendarDate settlement, CalendarDate maturity) {
  const BondValue value = BondPrice(e.machine.finPMT / 100, e.machine.finI, settlement, maturity);
  e.machine.lastX = e.state.keyAtHand.xBeforeKey;
  e.machine.x = value.price;
  e.machine.y = value.accrued;
}

// YTM: the yield in percent at the price in PV goes to X.
void YieldKey(Engine& e, CalendarDate settlement, CalendarDate maturity) {
  const Real yield = BondYield(e.machine.finPMT / 100, e.machine.finPV, settlement, maturity);
  const Real percent = CheckedMultiply(yield, 100);
  e.machine.lastX = e.state.keyAtHand.xBeforeKey;
  e.machine.x = percent;
}

}  // namespace

// f y^x (PRICE) and f 1/x (YTM): the settlement date in Y, the maturity date in X, the
// annual coupon rate in percent in PMT.
void BondKey(Engine& e, int code) {
  ClearPrefix(e);
  CalendarDate settlement;
  CalendarDate maturity;
  if (!ParseDatePair(e.machine.y, e.machine.x, e.state.modes.dateMode, settlement, maturity)) {
    ShowError(e, kErrBadDate);
    return;
  }
  if (code == kKeyPower)
    PriceKey(e, settlement, maturity);
  else
    YieldKey(e, settlement, maturity);
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

}  // namespace numora
