// Bonds. Expected prices, accrued interest and yields come from an independent computation
// of the same half-yearly formulas in Python (datetime for the days, decimal arithmetic with
// 40 digits, the yields by bisection to 1e-40).
#include "functions/bonds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/texts.h"
#include "tests/support/case_name.h"
#include "tests/test_support.h"

namespace numora {
namespace {

using test::Calculator;

// Builds year-month-day without zero padding, so a failed comparison prints dates such as
// 2019-2-28. The fields are not checked, which lets an invalid date like 2021-2-30 be compared
// too.
std::string Show(CalendarDate d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// The month count is signed: negative values go back in time.
struct AddMonthsCase {
  const char* name;
  CalendarDate date;
  int months;
  CalendarDate expected;
};

class AddMonthsTest : public testing::TestWithParam<AddMonthsCase> {};

TEST_P(AddMonthsTest, MovesByWholeMonthsAndClampsTheDay) {
  EXPECT_EQ(Show(AddMonths(GetParam().date, GetParam().months)), Show(GetParam().expected));
}

// The day is kept unless the target month is too short: 31 August less 6 months is 28 February in
// 2019 and 29 February in 2020. Clamping is not undone on the way back, since 28 February plus 6
// months gives 28 August. Counts above 12 carry into the year: May 2021 plus 18 is month 23, so
// November 2022.
INSTANTIATE_TEST_SUITE_P(
    Bonds, AddMonthsTest,
    testing::Values(
        AddMonthsCase{"EndOfAugustBackToFebruary", MakeDate(2019, 8, 31), -6,
                      MakeDate(2019, 2, 28)},
        AddMonthsCase{"EndOfAugustBackToALeapFebruary", MakeDate(2020, 8, 31), -6,
                      MakeDate(2020, 2, 29)},
        AddMonthsCase{"FebruaryForwardStaysOnThe28th", MakeDate(2019, 2, 28), 6,
                      MakeDate(2019, 8, 28)},
        AddMonthsCase{"LeapDayForward", MakeDate(2020, 2, 29), 6, MakeDate(2020, 8, 29)},
        AddMonthsCase{"JulyBackToJanuaryOfTheSameYear", MakeDate(2021, 7, 15), -6,
                      MakeDate(2021, 1, 15)},
        AddMonthsCase{"MarchBackIntoTheYearBefore", MakeDate(2021, 3, 31), -6,
                      MakeDate(2020, 9, 30)},
        AddMonthsCase{"EighteenMonthsForward", MakeDate(2021, 5, 31), 18, MakeDate(2022, 11, 30)},
        AddMonthsCase{"TwentyFiveMonthsBack", MakeDate(2021, 1, 31), -25, MakeDate(2018, 12, 31)},
        AddMonthsCase{"DecemberToJanuary", MakeDate(2021, 12, 15), 1, MakeDate(2022, 1, 15)},
        AddMonthsCase{"JanuaryToDecember", MakeDate(2021, 1, 15), -1, MakeDate(2020, 12, 15)},
        AddMonthsCase{"AYearBack", MakeDate(2021, 6, 30), -12, MakeDate(2020, 6, 30)},
        AddMonthsCase{"ThirteenMonthsBack", MakeDate(2021, 10, 31), -13, MakeDate(2020, 9, 30)},
        AddMonthsCase{"FourteenMonthsForward", MakeDate(2021, 11, 30), 14, MakeDate(2023, 1, 30)},
        AddMonthsCase{"NoMonths", MakeDate(2021, 1, 31), 0, MakeDate(2021, 1, 31)},
        AddMonthsCase{"InvalidDateUnchanged", MakeDate(2021, 2, 30), -6, MakeDate(2021, 2, 30)}),
    numora::test::CaseName());

TEST(CouponsRemaining, CountsTheCouponDatesOnOrAfterSettlement) {
  // Coupons fall on 4 June and 4 December. From June 2004 to June 2018 that is 14 years of two
  // coupons plus the first one, 29.
  EXPECT_EQ(CouponsRemaining(MakeDate(2004, 4, 28), MakeDate(2018, 6, 4)), 29);
  EXPECT_EQ(CouponsRemaining(MakeDate(2018, 6, 4), MakeDate(2018, 6, 4)), 1);
  // A coupon on the settlement day itself still counts. One day later, in the next line, it has
  // dropped out and only maturity remains.
  EXPECT_EQ(CouponsRemaining(MakeDate(2017, 12, 4), MakeDate(2018, 6, 4)), 2);
  EXPECT_EQ(CouponsRemaining(MakeDate(2017, 12, 5), MakeDate(2018, 6, 4)), 1);
  EXPECT_EQ(CouponsRemaining(MakeDate(2020, 10, 15), MakeDate(2025, 8, 31)), 10);
  // The widest range of keyable years: 8418 years with two coupons each make 16836.
  EXPECT_EQ(CouponsRemaining(MakeDate(1582, 1, 1), MakeDate(9999, 12, 31)), 16836);
  EXPECT_EQ(CouponsRemaining(MakeDate(2018, 6, 5), MakeDate(2018, 6, 4)), 0);
}

// The 1 in the bound keeps it above zero when the expected value is 0, as for the accrued interest
// of the zero-coupon bond. For large values the bound grows with the value.
void ExpectClose(Real actual, Real expected) {
  EXPECT_NEAR(actual, expected, 1e-16L * (1 + std::fabs(expected)));
}

// Writes the inputs straight into the registers, so the stack is left for the dates. The units
// differ: the coupon stays in percent, but the yield is stored as a fraction, 4.75 becoming
// 0.0475.
void SetBond(Calculator& c, Real couponPercent, Real yieldPercent, Real price) {
  c.engine.machine.finPMT = couponPercent;
  c.engine.machine.finI = yieldPercent / 100;
  c.engine.machine.finPV = price;
}

// The dates are texts to be keyed, month first: 4.282004 is 28 April 2004. Price and accrued
// interest are per 100 of redemption value.
struct BondCase {
  const char* name;
  const char* settlement;
  const char* maturity;
  Real couponPercent, yieldPercent;
  Real price, accrued;
};

class BondPriceTest : public testing::TestWithParam<BondCase> {};

TEST_P(BondPriceTest, PriceInXAccruedInterestInY) {
  const BondCase& b = GetParam();
  Calculator c;
  SetBond(c, b.couponPercent, b.yieldPercent, 0);
  // Settlement goes to Y and maturity to X. The key replaces both, with the price in X and the
  // accrued interest in Y.
  c.Keys(std::string(b.settlement) + " ENTER " + b.maturity + " f y^x");
  ExpectClose(c.engine.machine.x, b.price);
  ExpectClose(c.engine.machine.y, b.accrued);
}

// The yield at the price just computed is the yield the price came from.
class BondYieldRoundTripTest : public testing::TestWithParam<BondCase> {};

TEST_P(BondYieldRoundTripTest, YieldOfThePriceIsTheYieldGiven) {
  const BondCase& b = GetParam();
  Calculator c;
  SetBond(c, b.couponPercent, b.yieldPercent, 0);
  c.Keys(std::string(b.settlement) + " ENTER " + b.maturity + " f y^x");
  // The price must be saved to PV before the dates are keyed again, because keying them moves it
  // out of X.
  c.engine.machine.finPV = c.engine.machine.x;
  c.Keys(std::string(b.settlement) + " ENTER " + b.maturity + " f 1/x");
  // The yield in X is in percent, unlike the fraction in finI. The bound is wider than for prices
  // because the yield comes from a search.
  EXPECT_NEAR(c.engine.machine.x, b.yieldPercent, 1e-13L);
}

// Accrued interest is the half-yearly coupon times the elapsed share of its period: in
// WorkedExample 146 of 183 days, 3.375 * 146 / 183 = 2.6926. Settlement on a coupon date accrues
// the full 3.375. Coupon dates step back half a year at a time, so a clamped day stays clamped:
// for MonthEndMaturity the period runs from 28 August 2020, not 31 August, to 28 February 2021,
// giving 2 * 48 / 184 = 0.5217.
const BondCase kBonds[] = {
    BondCase{"WorkedExample", "4.282004", "6.042018", 6.75, 4.75, 120.3795648400225617934L,
             2.692622950819672131148L},
    // The single-period formula; the compound one would give 100.7737.
    BondCase{"OneCouponLeft", "1.102018", "6.042018", 6.75, 4.75, 100.7691666734566367204L,
             0.6861263736263736263736L},
    BondCase{"SettledOnACouponDate", "12.042017", "6.042018", 6.75, 4.75, 100.9768009768009768010L,
             3.375L},
    BondCase{"JulyMaturitySettledYearsBefore", "3.012021", "7.152030", 5, 6,
             92.90132199713923815843L, 0.6215469613259668508287L},
    BondCase{"MonthEndMaturity", "10.152020", "8.312025", 4, 3.5, 102.2174861914892355319L,
             0.5217391304347826086957L},
    BondCase{"LeapDayMaturity", "5.012020", "2.292024", 8, 7, 103.2914723051903874694L,
             1.384615384615384615385L},
    BondCase{"ZeroCoupon", "1.012010", "1.012020", 0, 5, 61.02709428588297633717L, 0},
    BondCase{"ThirtyYearsOnACouponDate", "11.151993", "11.152023", 6.25, 7.12,
             89.27891591538396719315L, 3.125L},
    BondCase{"DeepDiscount", "3.032015", "9.302027", 2, 9, 47.92909442455899578778L,
             0.8508287292817679558011L},
    BondCase{"NegativeYield", "1.152020", "1.162022", 1, -1.2, 104.4729509842057310204L,
             0.4972826086956521739130L},
    // Last: at maturity the price is 100 whatever the yield.
    BondCase{"MaturityOnSettlement", "6.042018", "6.042018", 6.75, 4.75, 100, 3.375L},
};

INSTANTIATE_TEST_SUITE_P(Bonds, BondPriceTest, testing::ValuesIn(kBonds), numora::test::CaseName());
// The last row is dropped by position, since a price of 100 at maturity determines no yield. New
// rows must therefore go before MaturityOnSettlement.
INSTANTIATE_TEST_SUITE_P(Bonds, BondYieldRoundTripTest,
                         testing::ValuesIn(std::begin(kBonds), std::end(kBonds) - 1),
                         numora::test::CaseName());

TEST(PriceKey, KeepsZAndTAndSetsLastXToTheMaturity) {
  Calculator c;
  SetBond(c, 6.75, 4.75, 0);
  // Fills the whole stack: 8 in T, 9 in Z, settlement in Y and maturity in X.
  c.Keys("8 ENTER 9 ENTER 4.282004 ENTER 6.042018");
  c.Keys("f y^x");
  EXPECT_EQ(c.engine.machine.z, 9);
  EXPECT_EQ(c.engine.machine.t, 8);
  EXPECT_EQ(c.engine.machine.lastX, 6.042018L);
  EXPECT_EQ(c.engine.machine.finPMT, 6.75L);
  EXPECT_EQ(c.engine.machine.finI, 0.0475L);
  // The price is left in X only; PV is not overwritten with it.
  EXPECT_EQ(c.engine.machine.finPV, 0);
  EXPECT_EQ(c.Text(), " 120.38");
}

// Settlement one day after maturity leaves no coupon to count. The result is two zeros and not an
// error, so the dates must be gone from X and Y.
TEST(PriceKey, MaturityBeforeSettlementGivesNothing) {
  Calculator c;
  SetBond(c, 6.75, 4.75, 0);
  c.Keys("6.052018 ENTER 6.042018 f y^x");
  EXPECT_EQ(c.engine.machine.x, 0);
  EXPECT_EQ(c.engine.machine.y, 0);
}

// Here the price is an input and the yield the expected result, the reverse of BondCase.
struct YieldCase {
  const char* name;
  const char* settlement;
  const char* maturity;
  Real couponPercent, price;
  Real yieldPercent;
};

class YieldKeyTest : public testing::TestWithParam<YieldCase> {};

TEST_P(YieldKeyTest, YieldInPercentInX) {
  const YieldCase& b = GetParam();
  Calculator c;
  SetBond(c, b.couponPercent, 0, b.price);
  c.Keys("8 ENTER " + std::string(b.settlement) + " ENTER " + b.maturity + " f 1/x");
  EXPECT_NEAR(c.engine.machine.x, b.yieldPercent, 1e-13L);
  // Unlike the price key, the yield key returns one value, so settlement stays in Y and only the
  // maturity is replaced and saved in last X.
  EXPECT_EQ(c.engine.machine.y, std::stold(b.settlement));
  EXPECT_EQ(c.engine.machine.z, 8);
  EXPECT_EQ(c.engine.machine.lastX, std::stold(b.maturity));
  EXPECT_EQ(c.engine.machine.finPV, b.price);
  // The yield is not written back to I, which still holds the 0 set above.
  EXPECT_EQ(c.engine.machine.finI, 0);
}

// NegativeYield can be checked by hand: five coupons of 0.5 and the redemption return 102.5, less
// than the 105 price plus 0.5 accrued.
INSTANTIATE_TEST_SUITE_P(
    Bonds, YieldKeyTest,
    testing::Values(
        YieldCase{"Discount", "3.032015", "9.302027", 2, 55.5, 7.538696183586285085862L},
        YieldCase{"OneCouponLeft", "1.102018", "6.042018", 6.75, 100.5, 5.430415989952446855845L},
        YieldCase{"NegativeYield", "1.152020", "1.152022", 1, 105, -1.454706353942974598649L},
        YieldCase{"MonthEnd", "10.152020", "8.312025", 4, 99.25, 4.170872706559663537837L}),
    numora::test::CaseName());

TEST(YieldKey, PriceWithAccruedInterestAtParIsTheCouponRate) {
  Calculator c;
  SetBond(c, 6.75, 4.75, 0);
  c.Keys("4.282004 ENTER 6.042018 f y^x");
  c.engine.machine.finPV = 100 - c.engine.machine.y;
  c.Keys("4.282004 ENTER 6.042018 f 1/x");
  EXPECT_NEAR(c.engine.machine.x, 6.75L, 1e-15L);
}

// A failed search is reported as a number in X, with no error shown, so -200 has to be read as "no
// yield".
TEST(YieldKey, ASearchThatFindsNoYieldGivesMinus200) {
  Calculator c;
  SetBond(c, 6.75, 0, -5);  // no yield makes the price negative
  c.Keys("4.282004 ENTER 6.042018 f 1/x");
  EXPECT_EQ(c.engine.machine.x, -200);
}

// Half of -200 % is -100 %, which makes the half-yearly factor 1 + y/2 zero, and discounting
// divides by its powers.
TEST(PriceKey, AYieldOfMinus200PercentIsAMathErrorAndChangesNothing) {
  Calculator c;
  SetBond(c, 6.75, -200, 0);
  c.Keys("4.282004 ENTER 6.042018");
  // A marker set after keying, so that a change by the price key itself would show.
  c.engine.machine.lastX = 42;
  c.Keys("f y^x");
  EXPECT_EQ(c.engine.state.entryState, kErrorShown);
  EXPECT_EQ(c.Text(), std::string("ERROR: ") + ErrorText(kFpeZeroDivide));
  EXPECT_EQ(c.engine.machine.x, 6.042018L);
  EXPECT_EQ(c.engine.machine.y, 4.282004L);
  EXPECT_EQ(c.engine.machine.lastX, 42);
}

struct BadBondDate {
  const char* name;
  const char* keys;
};

class BadBondDateTest : public testing::TestWithParam<BadBondDate> {};

TEST_P(BadBondDateTest, BothKeysShowDataErradaAndChangeNothing) {
  // A fresh calculator for each key keeps the error of the first from affecting the second.
  for (const char* key : {"f y^x", "f 1/x"}) {
    Calculator c;
    SetBond(c, 6.75, 4.75, 120);
    c.Keys(std::string("5 ENTER ") + GetParam().keys);
    c.engine.machine.lastX = 42;
    const MachineState before = c.engine.machine;
    c.Keys(key);
    EXPECT_EQ(c.Text(), std::string("ERROR: ") + LoadText(kErrBadDate)) << key;
    EXPECT_EQ(c.engine.machine.x, before.x) << key;
    EXPECT_EQ(c.engine.machine.y, before.y) << key;
    EXPECT_EQ(c.engine.machine.z, before.z) << key;
    EXPECT_EQ(c.engine.machine.lastX, 42) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Bonds, BadBondDateTest,
                         testing::Values(BadBondDate{"BadMaturity", "4.282004 ENTER 13.011999"},
                                         BadBondDate{"BadSettlement", "13.011999 ENTER 6.042018"},
                                         BadBondDate{"MaturityNoDateInDayFirstMode",
                                                     "g 4 28.042004 ENTER 6.302018"}),
                         numora::test::CaseName());

}  // namespace
}  // namespace numora
