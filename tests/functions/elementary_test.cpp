// The percentages, powers, logarithms, integer and fraction parts, n! and RND, driven through
// the keys. Expected values were worked out outside the code with python3 (fractions and
// decimal at 60 digits): the exact result, rounded once to the 80-bit real for the correctly
// rounded operations, and the 80-bit rounding of every step in the stated order where the
// order of the operations decides the last bits.
#include <math.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/display.h"
#include "engine/errors.h"
#include "functions/elementary.h"
#include "keys/function_keys.h"
#include "tests/support/case_name.h"
#include "tests/test_support.h"

namespace numora {
namespace {

using test::Calculator;

// Success when actual is within ulps units in the last place of expected.
::testing::AssertionResult WithinUlps(Real actual, Real expected, int ulps) {
  const Real magnitude = std::fabs(expected);
  const Real ulp = nextafterl(magnitude, std::numeric_limits<Real>::infinity()) - magnitude;
  const Real distance = std::fabs(actual - expected);
  if (distance <= ulps * ulp) return ::testing::AssertionSuccess();
  char text[160];
  std::snprintf(text, sizeof text, "%.21Lg differs from %.21Lg by %.3Lg ulps", actual, expected,
                distance / ulp);
  return ::testing::AssertionFailure() << text;
}

// A stack whose every level is told apart: T = 7, Z = 6, then the row's Y and X; LAST X = 9.
struct StackCase {
  const char* name;
  const char* yx;    // keys that leave Y and X
  const char* key;   // the function
  Real x;            // expected X
  int ulps;          // 0 for an exactly rounded result
  Real y, z, t;      // expected Y, Z and T
  bool lastXIsOldX;  // LAST X becomes X before the key (else it keeps 9)
};
void PrintTo(const StackCase& row, std::ostream* os) {
  *os << row.name;
}

class StackFunction : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackFunction, ResultStackAndLastX) {
  const StackCase& row = GetParam();
  Calculator c;
  c.Keys("7 ENTER 6 ENTER");
  c.Keys(row.yx);
  c.engine.machine.lastX = 9;
  const Real oldX = c.X();
  c.Keys(row.key);
  EXPECT_TRUE(WithinUlps(c.X(), row.x, row.ulps));
  EXPECT_EQ(c.engine.machine.y, row.y);
  EXPECT_EQ(c.engine.machine.z, row.z);
  EXPECT_EQ(c.engine.machine.t, row.t);
  EXPECT_EQ(c.engine.machine.lastX, row.lastXIsOldX ? oldX : 9);
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_EQ(c.engine.state.liftEnabled, 1);
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
  EXPECT_EQ(c.display.Annunciators() & (kAnnF | kAnnG), 0);
}

// y^x drops the stack (the old Z reaches Y, T stays in Z and T); the others keep Y, Z and T.
INSTANTIATE_TEST_SUITE_P(
    Elementary, StackFunction,
    ::testing::Values(
        StackCase{"Power8Squared", "8 ENTER 2", "y^x", 64, 0, 6, 7, 7, true},
        StackCase{"PowerNegativeBaseOddInteger", "-8 ENTER 3", "y^x", -512, 0, 6, 7, 7, true},
        StackCase{"PowerNegativeBaseEvenInteger", "-2 ENTER 4", "y^x", 16, 0, 6, 7, 7, true},
        StackCase{"PowerZeroExponent", "5 ENTER 0", "y^x", 1, 0, 6, 7, 7, true},
        StackCase{"PowerZeroBase", "0 ENTER 3", "y^x", 0, 0, 6, 7, 7, true},
        // A result too small for the real is zero, not an error.
        StackCase{"PowerUnderflowsToZero", "10 ENTER -5000", "y^x", 0, 0, 6, 7, 7, true},
        StackCase{"PowerHalfIsSquareRoot", "2 ENTER 0.5", "y^x",
                  1.41421356237309504876378807303e+0L, 1, 6, 7, 7, true},
        StackCase{"PowerCompounding", "1.0001 ENTER 10000", "y^x",
                  2.71814592682522609924308798490e+0L, 2, 6, 7, 7, true},
        StackCase{"SquareRoot", "3 ENTER 2", "g y^x", 1.41421356237309504876378807303e+0L, 0, 3, 6,
                  7, true},
        StackCase{"ReciprocalThree", "5 ENTER 3", "1/x", 3.33333333333333333342368351437e-1L, 0, 5,
                  6, 7, true},
        StackCase{"ReciprocalSeven", "5 ENTER 7", "1/x", 1.42857142857142857140921067549e-1L, 0, 5,
                  6, 7, true},
        // e^x raises the double nearest e: 1 e^x is that double, e^2 its square.
        StackCase{"ExponentialOfOne", "5 ENTER 1", "g 1/x",
                  2.718281828459045090795598298427648842334747314453125L, 0, 5, 6, 7, true},
        StackCase{"ExponentialOfTwo", "5 ENTER 2", "g 1/x", 7.38905609893064944113452718888e+0L, 1,
                  5, 6, 7, true},
        StackCase{"ExponentialOfMinusOne", "5 ENTER -1", "g 1/x",
                  3.67879441171442341152906727042e-1L, 1, 5, 6, 7, true},
        StackCase{"ExponentialOfHalf", "5 ENTER 0.5", "g 1/x", 1.64872127070012810298293287614e+0L,
                  1, 5, 6, 7, true},
        StackCase{"LogOfTwo", "5 ENTER 2", "g %T", 6.93147180559945309428690474185e-1L, 1, 5, 6, 7,
                  true},
        StackCase{"LogOfTen", "5 ENTER 10", "g %T", 2.30258509299404568403633886131e+0L, 1, 5, 6, 7,
                  true},
        StackCase{"LogOfThousandth", "5 ENTER 0.001", "g %T", -6.90775527898213705189217614944e+0L,
                  1, 5, 6, 7, true},
        StackCase{"FractionKeepsSign", "5 ENTER -2.75", "g D%", -0.75L, 0, 5, 6, 7, true},
        StackCase{"IntegerTruncatesTowardZero", "5 ENTER -2.75", "g %", -2, 0, 5, 6, 7, true},
        StackCase{"IntegerOfPositive", "5 ENTER 2.75", "g %", 2, 0, 5, 6, 7, true},
        // The percentages keep Y; 3 ENTER 7 shows that the product comes before the division
        // by 100 (the other order gives 0.2100000000000000000076) and that Δ% and %T divide
        // by Y before they multiply by 100.
        StackCase{"PercentOf200", "200 ENTER 15", "%", 30, 0, 200, 6, 7, true},
        StackCase{"PercentProductFirst", "3 ENTER 7", "%", 2.09999999999999999994036888051e-1L, 0,
                  3, 6, 7, true},
        StackCase{"PercentOfZero", "0 ENTER 5", "%", 0, 0, 0, 6, 7, true},
        StackCase{"DeltaPercentFrom15To200", "15 ENTER 200", "D%",
                  1.23333333333333333325931846502e+3L, 0, 15, 6, 7, true},
        StackCase{"DeltaPercentDivisionFirst", "3 ENTER 7", "D%",
                  1.33333333333333333342585191872e+2L, 0, 3, 6, 7, true},
        StackCase{"DeltaPercentDown", "200 ENTER 150", "D%", -25, 0, 200, 6, 7, true},
        StackCase{"PercentOfTotal", "200 ENTER 50", "%T", 25, 0, 200, 6, 7, true},
        StackCase{"PercentOfTotalDivisionFirst", "3 ENTER 1", "%T",
                  3.33333333333333333356462979680e+1L, 0, 3, 6, 7, true},
        // n! keeps LAST X.
        StackCase{"FactorialOfFive", "5 ENTER 5", "g 3", 120, 0, 5, 6, 7, false}),
    numora::test::CaseName());

// A function key that fails shows the error and leaves every register as it was.
struct FailureCase {
  const char* name;
  const char* setup;
  const char* key;
  const char* text;
};
void PrintTo(const FailureCase& row, std::ostream* os) {
  *os << row.name;
}

class FunctionFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FunctionFailure, ShowsErrorAndChangesNothing) {
  const FailureCase& row = GetParam();
  Calculator c;
  c.Keys("7 ENTER 6 ENTER");
  c.Keys(row.setup);
  c.engine.machine.lastX = 9;
  c.engine.machine.reg[3] = 3;
  const MachineState before = c.engine.machine;
  c.Keys(row.key);
  EXPECT_EQ(std::string(c.Text()), row.text);
  EXPECT_EQ(c.engine.state.entryState, kErrorShown);
  EXPECT_EQ(c.engine.machine.x, before.x);
  EXPECT_EQ(c.engine.machine.y, before.y);
  EXPECT_EQ(c.engine.machine.z, before.z);
  EXPECT_EQ(c.engine.machine.t, before.t);
  EXPECT_EQ(c.engine.machine.lastX, before.lastX);
  for (int r = 0; r < kRegisterCount; ++r) EXPECT_EQ(c.engine.machine.reg[r], before.reg[r]) << r;
}

INSTANTIATE_TEST_SUITE_P(
    Elementary, FunctionFailure,
    ::testing::Values(
        FailureCase{"SquareRootOfNegative", "-4", "g y^x", "ERROR: Domain"},
        FailureCase{"LogOfNegative", "-1", "g %T", "ERROR: Domain"},
        FailureCase{"LogOfZero", "0", "g %T", "ERROR: Singularity"},
        FailureCase{"ReciprocalOfZero", "0", "1/x", "ERROR: Divisão por Zero"},
        FailureCase{"DeltaPercentFromZero", "0 ENTER 5", "D%", "ERROR: Divisão por Zero"},
        FailureCase{"PercentOfZeroTotal", "0 ENTER 5", "%T", "ERROR: Divisão por Zero"},
        FailureCase{"PowerZeroToZero", "0 ENTER 0", "y^x", "ERROR: Domain"},
        FailureCase{"PowerZeroToNegative", "0 ENTER -1", "y^x", "ERROR: Domain"},
        FailureCase{"PowerNegativeBaseFraction", "-8 ENTER 0.5", "y^x", "ERROR: Domain"},
        FailureCase{"PowerBeyondTheReal", "10 ENTER 5000", "y^x", "ERROR: Overflow"},
        FailureCase{"ExponentialBeyondTheReal", "11400", "g 1/x", "ERROR: Overflow"},
        FailureCase{"FactorialAboveLimit", "1001", "g 3", "ERROR: N"},
        FailureCase{"FactorialOfNegative", "-1", "g 3", "ERROR: N"},
        FailureCase{"FactorialOfFraction", "2.5", "g 3", "ERROR: N"}),
    numora::test::CaseName());

// Results beyond the display but inside the range of the real land in X; the display then
// clamps X like any such value.
TEST(ElementaryRange, LargeResultsAreClampedByTheDisplay) {
  for (const char* keys : {"1000 g 3", "10 ENTER 2000 y^x", "2400 g 1/x"}) {
    Calculator c;
    c.Keys(keys);
    EXPECT_EQ(c.X(), kDisplayMax) << keys;
    EXPECT_EQ(std::string(c.Text()), " 9.999999999") << keys;
    EXPECT_EQ(c.display.ExponentValue(), 999) << keys;
  }
}

// The products are formed from k down to 2 in 80 bits: exact up to 25!, then rounded at
// each step (expected values from that rounding, done with fractions).
struct FactorialCase {
  const char* name;
  int k;
  Real value;
};
void PrintTo(const FactorialCase& row, std::ostream* os) {
  *os << row.name;
}

class FactorialValue : public ::testing::TestWithParam<FactorialCase> {};

TEST_P(FactorialValue, TopDownProduct) {
  EXPECT_EQ(Factorial(GetParam().k), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Elementary, FactorialValue,
    ::testing::Values(FactorialCase{"Zero", 0, 1}, FactorialCase{"One", 1, 1},
                      FactorialCase{"Twenty", 20, 2432902008176640000.0L},
                      FactorialCase{"TwentyFive", 25, 15511210043330985984000000.0L},
                      FactorialCase{"Hundred", 100, 9.33262154439441526685658740128e+157L},
                      FactorialCase{"OneHundredSeventy", 170,
                                    7.25741561530799896556504722116e+306L},
                      FactorialCase{"Thousand", 1000, 4.02387260077093773966924889909e+2567L}),
    numora::test::CaseName());

TEST(FactorialArgumentTest, IntegersFromZeroToTheLimit) {
  int k = -1;
  EXPECT_TRUE(FactorialArgument(0, k));
  EXPECT_EQ(k, 0);
  EXPECT_TRUE(FactorialArgument(1000, k));
  EXPECT_EQ(k, 1000);
  EXPECT_TRUE(FactorialArgument(1e-31L, k));  // within the integer tolerance of 0
  EXPECT_EQ(k, 0);
  EXPECT_FALSE(FactorialArgument(1e-29L, k));
  EXPECT_FALSE(FactorialArgument(1000.5L, k));
  EXPECT_FALSE(FactorialArgument(-0.5L, k));
  EXPECT_FALSE(FactorialArgument(NAN, k));
}

// RND: X becomes the number the display shows. The key is reached through f PMT; the test
// calls it as the financial-key handler does, with the f prefix pending.
struct RoundCase {
  const char* name;
  const char* settings;  // display keys before the number
  char thousands;
  char decimal;
  const char* value;
  Real rounded;
};
void PrintTo(const RoundCase& row, std::ostream* os) {
  *os << row.name;
}

class RoundToDisplayKey : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToDisplayKey, XBecomesWhatTheDisplayShows) {
  const RoundCase& row = GetParam();
  Calculator c;
  c.engine.state.separators.thousandsSep = row.thousands;
  c.engine.state.separators.decimalSep = row.decimal;
  c.Keys("7 ENTER");
  c.engine.machine.lastX = 9;
  c.Keys(row.settings);
  c.Keys(row.value);
  c.Keys("f");
  RoundKey(c.engine);
  EXPECT_EQ(c.X(), row.rounded);
  EXPECT_EQ(c.engine.machine.y, 7);
  EXPECT_EQ(c.engine.machine.lastX, 9);
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_EQ(c.engine.state.liftEnabled, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Elementary, RoundToDisplayKey,
    ::testing::Values(RoundCase{"GroupedTwoDecimals", "f 2", ',', '.', "-1234.5678", -1234.57L},
                      RoundCase{"PointGroupedCommaDecimal", "f 2", '.', ',', "-1234.5678",
                                -1234.57L},
                      RoundCase{"MillionsGrouped", "f 1", ',', '.', "123456789.26", 123456789.3L},
                      RoundCase{"FourDecimals", "f 4", ',', '.', "0.666666", 0.6667L},
                      RoundCase{"NoDecimals", "f 0", ',', '.', "1234.5678", 1235},
                      RoundCase{"SmallShowsOneDigit", "f 2", ',', '.', "0.000123", 0.0001L},
                      RoundCase{"FixedTurnsScientific", "f 2", ',', '.', "1.23456789e12", 1.23e12L},
                      RoundCase{"ScientificLarge", "f 2 f .", ',', '.', "123456", 1.23e5L},
                      RoundCase{"ScientificSmall", "f 3 f .", ',', '.', "-0.000123456", -1.235e-4L},
                      RoundCase{"ScientificBelowOne", "f 2 f .", ',', '.', "0.56789", 0.57L}),
    numora::test::CaseName());

TEST(RoundToDisplayTest, KeepsTheSignOfX) {
  const Real r = RoundToDisplay(-0.001L, false, 2, ',', '.');  // shows as -0.001: one digit
  EXPECT_EQ(r, -0.001L);
  EXPECT_TRUE(std::signbit(RoundToDisplay(-0.0L, false, 2, ',', '.')));
}

// None of these keys touches the financial or storage registers.
TEST(ElementaryRegisters, FinancialAndStorageRegistersStay) {
  Calculator c;
  c.Keys("11 STO 0 12 STO .9");
  c.engine.machine.finN = 13;
  c.engine.machine.finI = 14;
  c.engine.machine.finPV = 15;
  c.engine.machine.finPMT = 16;
  c.engine.machine.finFV = 17;
  const MachineState before = c.engine.machine;
  c.Keys("2 ENTER 3 ENTER 4 y^x g y^x 1/x g 1/x %T g %T D% g D% % g % 4 g 3");
  ASSERT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_EQ(c.engine.machine.finN, before.finN);
  EXPECT_EQ(c.engine.machine.finI, before.finI);
  EXPECT_EQ(c.engine.machine.finPV, before.finPV);
  EXPECT_EQ(c.engine.machine.finPMT, before.finPMT);
  EXPECT_EQ(c.engine.machine.finFV, before.finFV);
  for (int r = 0; r < kRegisterCount; ++r) EXPECT_EQ(c.engine.machine.reg[r], before.reg[r]) << r;
}

}  // namespace
}  // namespace numora
