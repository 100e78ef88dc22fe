// Bonds with half-yearly coupons redeemed at 100: price and accrued interest at a yield, and
// the yield to maturity at a price. Day counts are actual days; coupon dates fall every six
// months backward from maturity. Plain values only.
#pragma once

#include <cstdint>

#include "base/real.h"
#include "functions/calendar.h"

namespace numora {

// The same day months later (earlier when negative), or the last day of the target month
// when that is shorter. An invalid date, or months = 0, comes back unchanged.
CalendarDate AddMonths(CalendarDate date, int months);

// The coupon dates maturity, maturity - 6 months, ... that fall on or after the settlement
// date; 0 when maturity precedes settlement.
int16_t CouponsRemaining(CalendarDate settlement, CalendarDate maturity);

struct BondValue {
  Real price = 0;    // per 100 of face value, without the accrued interest
  Real accrued = 0;  // interest accrued since the last coupon
};

// coupon: the annual coupon rate as a fraction; yield: the annual yield as a fraction.
// Maturity before settlement gives 0 and 0. Faults of the arithmetic raise math errors.
BondValue BondPrice(Real coupon, Real yield, CalendarDate settlement, CalendarDate maturity);

// The annual yield (a fraction) at which the bond costs price; the root finder's failure
// value -2 when the search fails.
Real BondYield(Real coupon, Real price, CalendarDate settlement, CalendarDate maturity);

}  // namespace numora
