// Depreciation keys. Expected values were worked out in exact rational arithmetic (Python
// fractions) from the methods' definitions and rounded to 22 digits.
#include "functions/depreciation.h"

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

// Drives the three depreciation keys through a simulated calculator and checks the year's amount
// in X and the depreciable value still left in Y. The tests first load an asset into the financial
// registers, then key the year, the f prefix and %T (straight line), D% (sum of the years' digits)
// or % (declining balance). Two parameter tables cover the methods and the reduction of year and
// life to whole numbers. Single tests pin the stack movement and what a life of zero does.
struct Asset {
  Real cost, salvage, life, factorPercent;
};

// Writes the registers directly instead of keying them in, so the stack is not disturbed before
// the test sets it up. The factor is stored as a fraction: 200 percent becomes 2 in finI.
void SetAsset(Calculator& c, const Asset& a) {
  c.engine.machine.finPV = a.cost;
  c.engine.machine.finFV = a.salvage;
  c.engine.machine.finN = a.life;
  c.engine.machine.finI = a.factorPercent / 100;
}

// The bound is absolute near zero and relative for large values: 1e-15 for an expected 0, about
// 5.4e-13 for 540. A purely relative bound would demand an exact 0 in the rows where nothing
// remains.
void ExpectClose(Real actual, Real expected) {
  EXPECT_NEAR(actual, expected, 1e-15L * (1 + std::fabs(expected)));
}

struct DepreciationCase {
  const char* name;
  const char* key;
  Real cost, salvage, life, factorPercent;
  int year;
  Real amount, remaining;
};

class DepreciationKeyTest : public testing::TestWithParam<DepreciationCase> {};

TEST_P(DepreciationKeyTest, GivesTheYearsAmountAndWhatRemains) {
  const DepreciationCase& d = GetParam();
  Calculator c;
  SetAsset(c, {d.cost, d.salvage, d.life, d.factorPercent});
  c.Keys(std::to_string(d.year) + " f " + d.key);
  ExpectClose(c.engine.machine.x, d.amount);
  ExpectClose(c.engine.machine.y, d.remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Depreciation, DepreciationKeyTest,
    testing::Values(
        DepreciationCase{"StraightLineYear2", "%T", 1000, 100, 5, 0, 2, 180L, 540L},
        DepreciationCase{"StraightLineYear0", "%T", 1000, 100, 5, 0, 0, 180L, 900L},
        DepreciationCase{"StraightLinePastTheLife", "%T", 1000, 100, 5, 0, 6, 0L, 0L},
        DepreciationCase{"StraightLineSeventhsOfTheAmount", "%T", 25000, 1000, 7, 0, 3,
                         3428.571428571428571429L, 13714.28571428571428571L},
        DepreciationCase{"StraightLineNegativeAmounts", "%T", -1000, -100, 5, 0, 2, -180L, -540L},
        DepreciationCase{"DigitsYear1", "D%", 1000, 0, 5, 0, 1, 333.3333333333333333333L,
                         666.6666666666666666667L},
        DepreciationCase{"DigitsYear3", "D%", 1000, 0, 5, 0, 3, 200L, 200L},
        DepreciationCase{"DigitsLastYear", "D%", 1000, 0, 5, 0, 5, 66.66666666666666666667L, 0L},
        DepreciationCase{"DigitsPastTheLife", "D%", 1000, 0, 5, 0, 7, 0L, 0L},
        DepreciationCase{"DigitsYear0", "D%", 1000, 0, 5, 0, 0, 400L, 1000L},
        DepreciationCase{"DigitsSevenYearLife", "D%", 25000, 1000, 7, 0, 3,
                         4285.714285714285714286L, 8571.428571428571428571L},
        DepreciationCase{"DecliningYear1", "%", 1000, 100, 5, 200, 1, 400L, 500L},
        DepreciationCase{"DecliningYear2", "%", 1000, 100, 5, 200, 2, 240L, 260L},
        DepreciationCase{"DecliningLastYearReachesSalvage", "%", 1000, 100, 5, 200, 5, 29.6L, 0L},
        DepreciationCase{"DecliningYear0", "%", 1000, 100, 5, 200, 0, 0L, 900L},
        DepreciationCase{"DecliningPastTheLife", "%", 1000, 100, 5, 200, 6, 0L, 0L},
        DepreciationCase{"DecliningOneYearLife", "%", 1000, 100, 1, 200, 1, 900L, 0L},
        DepreciationCase{"DecliningFactorOneAndAHalf", "%", 25000, 1000, 7, 150, 3,
                         3307.215743440233236152L, 11126.45772594752186589L},
        DepreciationCase{"DecliningFactorOneAndAHalfLastYear", "%", 25000, 1000, 7, 150, 7,
                         4882.039079167693733053L, 0L},
        DepreciationCase{"DecliningSalvageAboveCost", "%", 1000, 1500, 5, 200, 2, 240L, -500L},
        DepreciationCase{"DecliningSalvageOfOtherSign", "%", 1000, -50, 5, 200, 2, 240L, 1050L}),
    numora::test::CaseName());

// Before the key X is 2 and Y is 7. Two results are pushed, so the year ends up in Z and the old Y
// in T.
TEST(DepreciationKey, LiftsTheStackTwiceAndLeavesTheRegisters) {
  Calculator c;
  SetAsset(c, {1000, 100, 5, 200});
  c.Keys("7 ENTER 2");
  // Set after the typing, so the marker is the value in place when the depreciation key runs.
  c.engine.machine.lastX = 42;
  c.Keys("f %");
  EXPECT_EQ(c.engine.machine.x, 240);
  EXPECT_EQ(c.engine.machine.y, 260);
  EXPECT_EQ(c.engine.machine.z, 2);
  EXPECT_EQ(c.engine.machine.t, 7);
  EXPECT_EQ(c.engine.machine.lastX, 42);
  EXPECT_EQ(c.engine.machine.finPV, 1000);
  EXPECT_EQ(c.engine.machine.finFV, 100);
  EXPECT_EQ(c.engine.machine.finN, 5);
  EXPECT_EQ(c.engine.machine.finI, 2);
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
  c.Keys("3");  // the lift is on: the result moves up
  EXPECT_EQ(c.engine.machine.y, 240);
}

// Only whole years count; years that are negative or beyond the year counter are past the
// life, never a wrapped-around year within it.
struct YearCase {
  const char* name;
  Real life;
  const char* year;
  Real amount, remaining;
};

class YearConversionTest : public testing::TestWithParam<YearCase> {};

TEST_P(YearConversionTest, StraightLineSeesTheWholeYears) {
  Calculator c;
  SetAsset(c, {1000, 100, GetParam().life, 0});
  c.Keys(std::string(GetParam().year) + " f %T");
  ExpectClose(c.engine.machine.x, GetParam().amount);
  ExpectClose(c.engine.machine.y, GetParam().remaining);
}

// 65538 is 65536 + 2, so a 16-bit wrap would make it year 2 and give 180 and 540 instead of zeros.
// A life of 5.9 counts as 5; rounded up to 6 it would give 150 a year.
INSTANTIATE_TEST_SUITE_P(Depreciation, YearConversionTest,
                         testing::Values(YearCase{"FractionalYear", 5, "2.7", 180, 540},
                                         YearCase{"FractionalLife", 5.9L, "2", 180, 540},
                                         YearCase{"NegativeYear", 5, "-1", 0, 0},
                                         YearCase{"YearAboveTheCounter", 5, "65538", 0, 0},
                                         YearCase{"HugeYear", 5, "1e30", 0, 0},
                                         YearCase{"LongestLifeLastYear", 65535, "65535",
                                                  900.0L / 65535, 0}),
                         numora::test::CaseName());

// The stack levels hold different values, so a lift or a half-stored result ahead of the failing
// division would show up in X, Y or Z.
TEST(DepreciationKey, ALifeOfZeroDividesByZeroAndChangesNothing) {
  for (const char* key : {"%T", "D%", "%"}) {
    Calculator c;
    SetAsset(c, {1000, 100, 0, 200});
    c.Keys("5 ENTER 7 ENTER 2");
    c.Keys(std::string("f ") + key);
    EXPECT_EQ(c.Text(), std::string("ERROR: ") + ErrorText(kFpeZeroDivide)) << key;
    EXPECT_EQ(c.engine.machine.x, 2) << key;
    EXPECT_EQ(c.engine.machine.y, 7) << key;
    EXPECT_EQ(c.engine.machine.z, 5) << key;
  }
  // Declining balance does not divide for year 0.
  Calculator c;
  SetAsset(c, {1000, 100, 0, 200});
  c.Keys("0 f %");
  EXPECT_EQ(c.engine.machine.x, 0);
  EXPECT_EQ(c.engine.machine.y, 900);
}

}  // namespace
}  // namespace numora
