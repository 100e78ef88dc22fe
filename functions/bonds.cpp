/*
 * Prices a bond from its yield and finds the yield from a price by searching over that same
 * pricing. Coupon dates are never stored: they are walked back from maturity in six-month steps,
 * once to count the coupons left and again to find the period around settlement. The count picks
 * the formula, simple interest for one coupon and compound interest for more. Dates must be valid,
 * since AddMonths returns an invalid one unchanged and the walk would not advance.
 */
#include "functions/bonds.h"

#include <cmath>

#include "base/checked_math.h"
#include "base/math_error.h"
#include "functions/elementary.h"
#include "functions/root_finder.h"

namespace numora {
namespace {

constexpr Real kRedemption = 100;
constexpr int kCouponMonths = 6;
// The yield search starts between these rates (doubles, as the other rate searches use).
constexpr Real kYieldStart = 0.00009;
constexpr Real kYieldStartWidth = 0.008;
constexpr Real kPremiumLowerLimit = -99.999L;

Real Days(CalendarDate from, CalendarDate to) {
  return DaysBetween(from, to);
}

// The first coupon date before the settlement date, walking back from maturity.
CalendarDate CouponBefore(CalendarDate settlement, CalendarDate maturity) {
  // A settlement on a coupon date steps past that date, so the result is strictly earlier and the
  // period found from it is never empty.
  CalendarDate date = maturity;
  while (DayNumber(date) >= DayNumber(settlement)) date = AddMonths(date, -kCouponMonths);
  return date;
}

// The last coupon period: the redemption and the final coupon discounted at simple interest.
BondValue SinglePeriodPrice(Real c, Real y, CalendarDate s, CalendarDate maturity) {
  const CalendarDate prev = AddMonths(maturity, -kCouponMonths);
  const Real dsm = Days(s, maturity);
  const Real e = Days(prev, maturity);
  const Real a = Days(prev, s);
  const Real finalPayment = CheckedAdd(CheckedMultiply(c, 100) / 2, kRedemption);
  // Both sides of the division are scaled by 100. With c and y 0.06 and half the period left,
  // finalPayment is 103 and discount 101.5, so 101.478 less 1.5 accrued gives 99.978.
  const Real discount =
      CheckedAdd(CheckedMultiply(CheckedMultiply(y, 50), CheckedDivide(dsm, e)), 100);
  const Real price = CheckedSubtract(CheckedDivide(CheckedMultiply(finalPayment, 100), discount),
                                     CheckedMultiply(CheckedMultiply(CheckedDivide(a, e), c), 50));
  const Real accrued = CheckedDivide(CheckedMultiply(kRedemption * c / 2, a), e);
  return {price, accrued};
}

// Several coupons left: every payment discounted at compound interest per half-year, from
// the fraction of the current period still to run.
BondValue MultiPeriodPrice(Real c, Real y, int n, CalendarDate s, CalendarDate maturity) {
  const CalendarDate next = AddMonths(CouponBefore(s, maturity), kCouponMonths);
  const CalendarDate prev = AddMonths(next, -kCouponMonths);
  const Real a = Days(prev, s);
  const Real e = Days(prev, next);
  // f is the share of the period still to run. On a coupon date it is 0 and a equals e: the coupon
  // due that day enters undiscounted and is taken out again as accrued interest.
  const Real f = CheckedDivide(Days(s, next), e);
  const Real v = CheckedAdd(y / 2, 1);
  const Real coupon = kRedemption * c / 2;
  // The redemption is paid with the last coupon, so they share an exponent: with n = 3 and f = 0.5
  // the coupons lie 0.5, 1.5 and 2.5 half-years ahead, the redemption 2.5.
  Real price = CheckedDivide(kRedemption, Power(v, (n - 1) + f));
  for (int k = 1; k <= n; ++k)
    price = CheckedAdd(price, CheckedDivide(coupon, Power(v, (k - 1) + f)));
  price = CheckedSubtract(price, CheckedDivide(CheckedMultiply(coupon, a), e));
  const Real accrued = CheckedDivide(CheckedMultiply(kRedemption * c / 2, a), e);
  return {price, accrued};
}

}  // namespace

CalendarDate AddMonths(CalendarDate date, int months) {
  if (!IsValidDate(date) || months == 0) return date;
  int year = date.year;
  int month = date.month;
  int n = months;
  if (n < 0) {
    while (n < -12) {
      --year;
      n += 12;
    }
    while (n != 0) {
      if (month + n >= 1) {
        month += n;
        n = 0;
      } else {
        // Steps back to December of the year before, using up month months: March less 6 leaves -3
        // from December, which is September.
        n += month;
        month = 12;
        --year;
      }
    }
  } else {
    while (n > 12) {
      ++year;
      n -= 12;
    }
    while (n != 0) {
      if (month + n <= 12) {
        month += n;
        n = 0;
      } else {
        // Moving to January of the next year uses 13 - month months: September plus 6 leaves 2,
        // which gives March.
        n -= 13 - month;
        month = 1;
        ++year;
      }
    }
  }
  CalendarDate result = MakeDate(year, month, 1);
  const int lastDay = DaysInMonth(result);
  result.day = static_cast<int16_t>(date.day < lastDay ? date.day : lastDay);
  return result;
}

int16_t CouponsRemaining(CalendarDate settlement, CalendarDate maturity) {
  if (DaysBetween(settlement, maturity) < 0) return 0;
  int16_t count = 0;
  for (CalendarDate date = maturity; DayNumber(date) >= DayNumber(settlement);
       date = AddMonths(date, -kCouponMonths))
    ++count;
  return count;
}

BondValue BondPrice(Real coupon, Real yield, CalendarDate settlement, CalendarDate maturity) {
  if (DaysBetween(settlement, maturity) < 0) return {0, 0};
  // Maturity itself counts as a coupon date, so n is at least 1 from here on.
  const int n = CouponsRemaining(settlement, maturity);
  if (n == 1) return SinglePeriodPrice(coupon, yield, settlement, maturity);
  return MultiPeriodPrice(coupon, yield, n, settlement, maturity);
}

Real BondYield(Real coupon, Real price, CalendarDate settlement, CalendarDate maturity) {
  // The accrued interest does not depend on the yield, so the coupon rate can fill that argument.
  const Real accrued = BondPrice(coupon, coupon, settlement, maturity).accrued;
  if (std::fabs(price + accrued - 100) < 1e-30L) return coupon;
  // The search hands the price no yield below this rate.
  const Real lowerLimit = price < 100 ? CheckedDivide(coupon, price) : kPremiumLowerLimit;
  // The target price minus the price at a yield: zero at the yield sought.
  const auto residual = [&](Real yield) {
    // With a positive coupon the price falls as the yield rises, so this difference rises with the
    // yield.
    return CheckedSubtract(price, BondPrice(coupon, yield, settlement, maturity).price);
  };
  Real x1 = kYieldStart;
  Real x2 = x1 + kYieldStartWidth;
  Real f1 = 0;
  Real f2 = 0;
  ExpandBracket(residual, lowerLimit, x1, x2, f1, f2);
  return FindRoot(residual, x1, x2, f1, f2, kRateTolerance);
}

}  // namespace numora
