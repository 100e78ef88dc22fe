// AMORT and INT against closed forms of the loan balance (python3 mpmath, 40 digits): after k
// end-of-period payments P the balance is PV (1 + i)^k + P ((1 + i)^k - 1) / i, and the
// principal part of those payments is the change of the balance.
#include "functions/amortization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/test_support.h"

namespace numora {
namespace {

using test::Calculator;

void ExpectClose(Real actual, Real expected, Real relative = 1e-15L) {
  EXPECT_NEAR(actual, expected, relative * (1 + std::fabs(expected)))
      << "actual " << static_cast<double>(actual);
}

constexpr Real kMortgagePayment = -599.550525152752394591461243684L;
constexpr Real kMortgagePaymentBegin = -596.567686719156611533792282273L;

TEST(AmortKey, SplitsTheNextPaymentsAndAdvancesTheLoan) {
  Calculator c;
  c.Keys("360 n 0.5 i 100000 PV PMT 0 FV 12 f n");
  ExpectClose(c.X(), -5966.59458955630985694694373031L);               // interest
  ExpectClose(c.engine.machine.y, -1228.01171227671887815059119391L);  // principal
  EXPECT_EQ(c.engine.machine.z, 12);
  ExpectClose(c.engine.machine.t, kMortgagePayment);  // the old Y
  EXPECT_EQ(c.engine.machine.finN, 372);
  // PV takes the unrounded principal: the balance after twelve payments.
  ExpectClose(c.engine.machine.finPV, 98771.9882877232811218494088061L);
  ExpectClose(c.engine.machine.finPMT, kMortgagePayment);

  c.Keys("12 f n");  // the next twelve, from the new balance over the remaining 348 periods
  ExpectClose(c.X(), -5890.85351419910441454830556701L);
  ExpectClose(c.engine.machine.y, -1303.7527876339243205492293572L);
  EXPECT_EQ(c.engine.machine.finN, 384);
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_EQ(c.engine.state.liftEnabled, 1);
}

TEST(AmortKey, InBeginModeTheFirstPaymentIsAllPrincipal) {
  Calculator c;
  c.Keys("g 7 360 n 0.5 i 100000 PV 0 FV PMT 1 f n");
  EXPECT_EQ(c.X(), 0);
  ExpectClose(c.engine.machine.y, kMortgagePaymentBegin);

  Calculator twelve;
  twelve.Keys("g 7 360 n 0.5 i 100000 PV 0 FV PMT 12 f n");
  ExpectClose(twelve.X(), -5439.39760154856702183775495553L);
  ExpectClose(twelve.engine.machine.y, -1719.41463908131231656775243175L);
}

TEST(AmortKey, LeavesLastXAlone) {
  Calculator c;
  c.Keys("7 ENTER 2 * 360 n 0.5 i 100000 PV PMT 0 FV 12 f n");
  EXPECT_EQ(c.engine.machine.lastX, 2);
}

TEST(AmortKey, RejectsCountsThatAreNotWholeAndPositive) {
  struct Row {
    const char* count;
    const char* text;
  };
  for (const Row& row :
       {Row{"2.5", "ERROR: X tem que ser inteiro"}, Row{"-3", "ERROR: X tem que ser > 0"},
        Row{"0", "ERROR: X tem que ser > 0"}, Row{"40000", "ERROR: Argument overflow"}}) {
    Calculator c;
    c.Keys(std::string("360 n 0.5 i 100000 PV PMT 0 FV 5 ENTER ") + row.count + " f n");
    EXPECT_EQ(c.Text(), std::string(row.text)) << row.count;
    EXPECT_EQ(c.engine.machine.finN, 360) << row.count;
    EXPECT_EQ(c.engine.machine.finPV, 100000) << row.count;
    EXPECT_EQ(c.engine.machine.y, 5) << row.count;
  }
}

TEST(AmortKey, ALoanThatCannotBeSolvedIsAMathErrorAndChangesNothing) {
  Calculator c;
  c.Keys("1 i 1000 PV -5 PMT 0 FV 7 n 3 f n");  // payments below the interest: no term
  EXPECT_EQ(c.Text(), std::string("ERROR: Domain"));
  EXPECT_EQ(c.engine.machine.finN, 7);
  EXPECT_EQ(c.engine.machine.finPV, 1000);
  EXPECT_EQ(c.X(), 3);
}

TEST(Amortization, TheWholeTermRepaysTheLoan) {
  const Real principal = AmortPrincipal(0.005L, 360, 360, 100000, 0, 0);
  ExpectClose(principal, -100000, 1e-16L);
  ExpectClose(AmortInterest(0.005L, 360, 360, 100000, 0, 0), 360 * kMortgagePayment + 100000);
}

// Near a zero rate the interest of a year's payments is a tiny part of them: it is the sum of
// the interest parts (python3 mpmath, 50 digits), not what 12 x PMT - principal keeps of it.
TEST(Amortization, InterestAtARateNearZeroKeepsItsDigits) {
  const Real interest = AmortInterest(1e-13L, 12, 360, 100000, 0, 0);
  const Real expected = -1.18166666666698963887739502617e-7L;
  EXPECT_LE(std::fabs(interest / expected - 1), 1e-15L);
}

TEST(IntKey, SimpleInterestOnBothDayBases) {
  Calculator c;
  c.Keys("60 n 7 i -450 PV f i");
  ExpectClose(c.X(), 5.25L);
  EXPECT_EQ(c.engine.machine.y, 450);
  ExpectClose(c.engine.machine.z, 5.17808219178082191780821917808L);
  EXPECT_EQ(c.engine.machine.t, -450);  // the old X
  EXPECT_EQ(c.engine.machine.finN, 60);
  EXPECT_EQ(c.engine.machine.finPV, -450);
  c.Keys("+");  // principal plus the 360-day interest
  ExpectClose(c.X(), 455.25L);
}

struct RateCase {
  std::string name;
  Real rate;
  int16_t periods;
  Real expected;
  friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
};

class EffectiveRates : public testing::TestWithParam<RateCase> {};

TEST_P(EffectiveRates, CompoundTheRate) {
  ExpectClose(EffectiveRate(GetParam().rate, GetParam().periods), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectiveRates,
    testing::Values(RateCase{"MonthlyOnePercent", 0.01L, 12, 0.126825030131969720661201L},
                    RateCase{"OnePeriod", 0.05L, 1, 0.05L}, RateCase{"Shrinking", -0.5L, 2, -0.75L},
                    RateCase{"NoPeriods", 0.3L, 0, 0},
                    // (1 + i)^12 - 1 would keep only the first digits of 12 i.
                    RateCase{"NearZero", 1e-12L, 12, 1.20000000000660000000314285487e-11L}),
    numora::test::CaseName());

}  // namespace
}  // namespace numora
