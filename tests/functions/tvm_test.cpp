// The time-value solvers against closed forms of the annuity equation evaluated outside the
// code (python3 mpmath, 40 digits), and the financial keys driven as a user keys them.
#include "functions/tvm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/errors.h"
#include "tests/support/case_name.h"
#include "tests/test_support.h"

namespace numora {
namespace {

using test::Calculator;

// Relative agreement to a few units of the 80-bit precision.
void ExpectClose(Real actual, Real expected, Real relative = 2e-16L) {
  EXPECT_NEAR(actual, expected, relative * (1 + std::fabs(expected)))
      << "actual " << static_cast<double>(actual);
}

struct SolverCase {
  std::string name;
  std::function<Real()> solve;
  Real expected;
  friend void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }
};

class Solvers : public testing::TestWithParam<SolverCase> {};

TEST_P(Solvers, MatchTheClosedForm) {
  ExpectClose(GetParam().solve(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, Solvers,
    testing::Values(
        SolverCase{"MortgagePaymentEnd", [] { return SolvePMT(360, 0.005L, 100000, 0, 0, 0); },
                   -599.550525152752394591461243684L},
        SolverCase{"MortgagePaymentBegin", [] { return SolvePMT(360, 0.005L, 100000, 0, 1, 0); },
                   -596.567686719156611533792282273L},
        SolverCase{"NegativeRatePayment", [] { return SolvePMT(12, -0.02L, 1000, 0, 0, 0); },
                   -72.9008529922347376769447915216L},
        SolverCase{"FutureValueBegin", [] { return SolveFV(24, 0.0075L, 0, -100, 1, 0); },
                   2638.48841150753422180430692902L},
        SolverCase{"PresentValueBegin", [] { return SolvePV(24, 0.0075L, -100, 500, 1, 0); },
                   1787.41577136224301463511144833L},
        // n = 10.5: the half period grows PV by 1 + i / 2, or by (1 + i)^0.5 when compounded.
        SolverCase{"OddPaymentSimple", [] { return SolvePMT(10.5L, 0.01L, 1000, 0, 0, 0); },
                   -106.109986933927217988235816106L},
        SolverCase{"OddPaymentCompound", [] { return SolvePMT(10.5L, 0.01L, 1000, 0, 0, 1); },
                   -106.108673715893666750420788423L},
        SolverCase{"OddPresentValueSimple", [] { return SolvePV(10.5L, 0.01L, -100, 0, 0, 0); },
                   942.418361263847887830485257533L},
        SolverCase{"OddPresentValueCompound", [] { return SolvePV(10.5L, 0.01L, -100, 0, 0, 1); },
                   942.430024785253076351216174382L},
        SolverCase{"OddFutureValueSimple", [] { return SolveFV(10.5L, 0.01L, 1000, -50, 0, 0); },
                   -587.03460898223798251005L},
        SolverCase{"OddFutureValueCompound", [] { return SolveFV(10.5L, 0.01L, 1000, -50, 0, 1); },
                   -587.020869816058137212588871441L},
        // A fraction of at most 0.001 is no odd period, under either convention.
        SolverCase{"NegligibleFractionSimple",
                   [] { return SolvePMT(10.0005L, 0.01L, 1000, 0, 0, 0); },
                   -105.582076551171361182324195131L},
        SolverCase{"NegligibleFractionCompound",
                   [] { return SolvePMT(10.0005L, 0.01L, 1000, 0, 0, 1); },
                   -105.582076551171361182324195131L},
        // A zero rate: straight sums, and the fraction of n is ignored.
        SolverCase{"ZeroRatePayment", [] { return SolvePMT(10.5L, 0, 1000, 0, 0, 1); }, -100},
        SolverCase{"ZeroRateFutureValue", [] { return SolveFV(10, 0, 1000, -50, 0, 0); }, -500},
        SolverCase{"ZeroRatePresentValue", [] { return SolvePV(10, 0, -50, 100, 1, 0); }, 400},
        SolverCase{"ZeroRatePeriodsUnrounded", [] { return SolveN(0, 1000, -300, 0, 0); },
                   10.0L / 3},
        SolverCase{"ZeroRateNoPayment", [] { return SolveN(0, 1000, 0, 0, 0); }, 0},
        SolverCase{"MortgagePeriodsEnd",
                   [] { return SolveN(0.005L, 100000, -599.550525152752394591L, 0, 0); }, 360},
        SolverCase{"MortgagePeriodsBegin",
                   [] { return SolveN(0.005L, 100000, -596.567686719156611534L, 0, 1); }, 360},
        // Payments for n = 12.004 and 12.006 at 1 %: the first rounds down, the second up.
        SolverCase{"PeriodsJustAboveWhole",
                   [] { return SolveN(0.01L, 1000, -88.8209146885152312264L, 0, 0); }, 12},
        SolverCase{"PeriodsRoundedUp",
                   [] { return SolveN(0.01L, 1000, -88.8069846668929280895L, 0, 0); }, 13},
        // FV = 1000 * 1.01^-3.4: n = -3.4 is truncated toward zero.
        SolverCase{"NegativePeriodsTruncated",
                   [] { return SolveN(0.01L, -1000, 0, 966.734748279768951716L, 0); }, -3},
        SolverCase{"RateDoubling", [] { return SolveRate(10, 0, -100, 200, 0); },
                   0.0717734625362931642130063250233L},
        SolverCase{"RateMortgage",
                   [] { return SolveRate(360, -599.550525152752394591L, 100000, 0, 0); }, 0.005L},
        SolverCase{"RateBegin", [] { return SolveRate(12, -90, 1000, 0, 1); },
                   0.0143131314040926432171253640281L},
        // The rate search uses the whole n, fraction included, as the exponent.
        SolverCase{"RateFractionalPeriods", [] { return SolveRate(7.5L, 0, -500, 800, 0); },
                   0.064672404640725661711563690159L}),
    numora::test::CaseName());

TEST(SolveRate, ARateWithinTheSnapOfZeroIsExactlyZero) {
  const Real r = SolveRate(10, 10, -100, 0, 0);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(std::signbit(r));
}

struct RateFailure {
  std::string name;
  Real n, pmt, pv, fv;
  friend void PrintTo(const RateFailure& c, std::ostream* os) { *os << c.name; }
};

class SolveRateFails : public testing::TestWithParam<RateFailure> {};

TEST_P(SolveRateFails, BelowMinusOne) {
  const RateFailure& c = GetParam();
  EXPECT_LT(SolveRate(c.n, c.pmt, c.pv, c.fv, 0), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveRateFails,
    testing::Values(RateFailure{"NegativePeriods", -10, 0, -100, 200},
                    RateFailure{"AllPositive", 10, 5, 100, 200},
                    RateFailure{"NoneAboveTheThreshold", 10, 0, -100, -200},
                    RateFailure{"AllZero", 10, 0, 0, 0},
                    // Zero counts as negative: the sign test passes, but no rate solves it.
                    RateFailure{"ZeroPaymentNoRoot", 10, 0, 100, 200}),
    numora::test::CaseName());

int MathErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const MathError& error) {
    return error.code;
  }
  return 0;
}

TEST(Solvers, EquationsWithoutARealSolutionAreMathErrors) {
  // Payments of 5 do not cover the interest of 10: no n exists.
  EXPECT_EQ(MathErrorOf([] { SolveN(0.01L, 1000, -5, 0, 0); }), kMathDomain);
  // Payments that exactly cover the interest never repay the loan.
  EXPECT_EQ(MathErrorOf([] { SolveN(0.01L, 1000, -10, 0, 0); }), kMathSingularity);
  // Less than one whole period at a nonzero rate: no payment can fall.
  EXPECT_NE(MathErrorOf([] { SolvePMT(0.5L, 0.01L, 1000, 0, 0, 0); }), 0);
  // A rate of -100 %.
  EXPECT_NE(MathErrorOf([] { SolvePV(10, -1, -100, 0, 0, 0); }), 0);
  EXPECT_NE(MathErrorOf([] { SolveFV(10, -1, 1000, 0, 0, 0); }), 0);
  // A compounded odd period at a rate below -100 % has no real value.
  EXPECT_EQ(MathErrorOf([] { SolvePMT(10.5L, -3, 1000, 0, 0, 1); }), kMathDomain);
}

// The keys.

TEST(FinancialKeys, TheMortgageExampleSolvesEachRegisterInTurn) {
  Calculator c;
  c.Keys("360 n 0.5 i 100000 PV 0 FV PMT");
  EXPECT_EQ(c.Text(), std::string("-599.55"));
  ExpectClose(c.engine.m.finPMT, -599.550525152752394591461243684L);
  c.Keys("n");
  EXPECT_EQ(c.X(), 360);
  c.Keys("i");
  ExpectClose(c.X(), 0.5L, 1e-15L);
  ExpectClose(c.engine.m.finI, 0.005L, 1e-15L);
  EXPECT_EQ(c.engine.m.y, 0);  // solving replaces X without a lift
}

TEST(FinancialKeys, ANumberStoresAndTheNextFinancialKeySolves) {
  Calculator c;
  c.Keys("12 n 1 i 1000 PV 0 FV");
  EXPECT_EQ(c.engine.m.finN, 12);
  EXPECT_EQ(c.engine.m.finI, 0.01L);
  c.Keys("PMT");
  const Real endPayment = c.engine.m.finPMT;
  EXPECT_LT(endPayment, -88);

  // BEG between the store and the solve keeps the chain and switches the timing.
  Calculator begin;
  begin.Keys("12 n 1 i 1000 PV 0 FV g 7 PMT");
  EXPECT_TRUE(begin.engine.s.beginMode);
  EXPECT_TRUE(begin.display.Annunciators() & kAnnBegin);
  ExpectClose(begin.engine.m.finPMT, endPayment / 1.01L, 1e-15L);
  begin.Keys("g 8 PMT");
  ExpectClose(begin.engine.m.finPMT, endPayment, 1e-15L);

  // Any other key in between breaks it: PMT then stores X.
  Calculator broken;
  broken.Keys("12 n 1 i 1000 PV 0 FV 7 ENTER PMT");
  EXPECT_EQ(broken.engine.m.finPMT, 7);
  EXPECT_EQ(broken.X(), 7);
}

TEST(FinancialKeys, StoringClearsTheLiftSoTheNextNumberReplacesX) {
  Calculator c;
  c.Keys("5 ENTER 8 PV 3");
  EXPECT_EQ(c.X(), 3);
  EXPECT_EQ(c.engine.m.y, 5);
  c.Keys("STO i");
  EXPECT_EQ(c.engine.m.finI, 0.03L);
}

TEST(FinancialKeys, RecallAlwaysLiftsAndTheNextFinancialKeyStores) {
  Calculator c;
  c.Keys("1000 PV 5 ENTER RCL PV");
  EXPECT_EQ(c.X(), 1000);
  EXPECT_EQ(c.engine.m.y, 5);
  EXPECT_EQ(c.engine.m.z, 5);
  c.Keys("PMT");  // would solve after a financial key; after a recall it stores
  EXPECT_EQ(c.engine.m.finPMT, 1000);
  EXPECT_EQ(c.X(), 1000);
}

TEST(FinancialKeys, YearlyFiguresAndTheirRecall) {
  Calculator c;
  c.Keys("30 g n");
  EXPECT_EQ(c.engine.m.finN, 360);
  EXPECT_EQ(c.X(), 360);
  c.Keys("12 g i");
  EXPECT_EQ(c.X(), 1);
  EXPECT_EQ(c.engine.m.finI, 0.01L);
  EXPECT_EQ(c.engine.m.y, 0);  // 12 replaced the 360 that g n left in X: no lift
  c.Keys("RCL i");
  EXPECT_EQ(c.X(), 1);
  c.Keys("RCL g i");
  EXPECT_EQ(c.X(), 12);
  c.Keys("RCL g n");
  EXPECT_EQ(c.X(), 30);
  EXPECT_EQ(c.engine.m.y, 12);
  EXPECT_EQ(c.engine.s.prefix, kPrefixNone);

  // RCL g PV has no yearly figure: the stack stays as it is.
  c.Keys("RCL g PV");
  EXPECT_EQ(c.X(), 30);
  EXPECT_EQ(c.engine.m.y, 12);
  EXPECT_EQ(c.engine.s.entryState, kIdle);
}

TEST(FinancialKeys, StoEexTogglesCompoundingOfTheOddPeriod) {
  Calculator c;
  c.Keys("STO EEX");
  EXPECT_EQ(c.engine.s.cFlag, 1);
  EXPECT_TRUE(c.display.Annunciators() & kAnnC);
  c.Keys("10.5 n 1 i 1000 PV 0 FV PMT");
  ExpectClose(c.X(), -106.108673715893666750420788423L);
  c.Keys("STO EEX");
  EXPECT_EQ(c.engine.s.cFlag, 0);
  EXPECT_FALSE(c.display.Annunciators() & kAnnC);
  c.Keys("1000 PV PMT");
  ExpectClose(c.X(), -106.109986933927217988235816106L);
}

TEST(FinancialKeys, AnUnsolvableRateShowsItsErrorAndChangesNothing) {
  for (const char* keys : {"3 i 10 n 100 PV 0 PMT 200 FV i", "3 i 10 n 100 PV 5 PMT 200 FV i",
                           "3 i 10 CHS n -100 PV 0 PMT 200 FV i"}) {
    Calculator c;
    c.Keys(keys);
    EXPECT_EQ(c.Text(), std::string("ERROR: Impossível Calcular i")) << keys;
    EXPECT_EQ(c.engine.m.finI, 0.03L) << keys;
    EXPECT_EQ(c.X(), 200) << keys;
  }
}

TEST(FinancialKeys, AMathErrorWhileSolvingLeavesTheRegisterAndX) {
  Calculator c;
  c.Keys("7 n 1 i 1000 PV -5 PMT 0 FV n");
  EXPECT_EQ(c.Text(), std::string("ERROR: Domain"));
  EXPECT_EQ(c.engine.m.finN, 7);
  EXPECT_EQ(c.X(), 0);
  c.Keys("5");  // clears the error only
  c.Keys("5");
  EXPECT_EQ(c.X(), 5);
}

// At a rate of -100 % the growth factor 1 + i is 0, and 0 raised to -k (0^0 for less than
// one whole period) is a domain error of the power function, as it is for y^x.
struct MinusHundredCase {
  std::string name;
  const char* keys;
  Real MachineState::*target;
  Real kept;  // what "3 PV 4 PMT 5 FV" left in it
  friend void PrintTo(const MinusHundredCase& c, std::ostream* os) { *os << c.name; }
};

class RateOfMinusHundredPercent : public testing::TestWithParam<MinusHundredCase> {};

TEST_P(RateOfMinusHundredPercent, IsADomainErrorAndLeavesTheRegister) {
  Calculator c;
  c.Keys("3 PV 4 PMT 5 FV");
  c.Keys(GetParam().keys);
  EXPECT_EQ(c.Text(), std::string("ERROR: Domain"));
  EXPECT_EQ(c.engine.m.*GetParam().target, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RateOfMinusHundredPercent,
    testing::Values(
        MinusHundredCase{"PresentValue", "10 n -100 i 0 PMT 100 FV PV", &MachineState::finPV, 3},
        MinusHundredCase{"Payment", "10 n -100 i 50 PV 0 FV PMT", &MachineState::finPMT, 4},
        MinusHundredCase{"FutureValue", "10 n -100 i 50 PV 0 PMT FV", &MachineState::finFV, 5},
        MinusHundredCase{"PresentValueOfHalfAPeriod", "0.5 n -100 i 0 PMT 100 FV PV",
                         &MachineState::finPV, 3},
        MinusHundredCase{"FutureValueOfNoPeriod", "0 n -100 i 50 PV 0 PMT FV", &MachineState::finFV,
                         5}),
    numora::test::CaseName());

}  // namespace
}  // namespace numora
