// Two-variable statistics through the keys. Pairs are keyed as y ENTER x Σ+. Expected values
// are closed forms worked out by hand, or exact rational results computed outside the code
// with python3 (fractions, decimal at 60 digits) from the keyed values.
#include <cmath>
#include <ostream>
#include <string>

#include "functions/statistics.h"
#include "tests/support/case_name.h"
#include "tests/test_support.h"

namespace numora {
namespace {

using test::Calculator;

// (x, y) = (1, 2), (2, 4), (3, 6).
constexpr const char* kLineData = "2 ENTER 1 S+ 4 ENTER 2 S+ 6 ENTER 3 S+";

void ExpectSums(const Calculator& c, Real n, Real sx, Real sx2, Real sy, Real sy2, Real sxy) {
  const Real* r = c.engine.machine.reg;
  EXPECT_EQ(r[1], n);
  EXPECT_EQ(r[2], sx);
  EXPECT_EQ(r[3], sx2);
  EXPECT_EQ(r[4], sy);
  EXPECT_EQ(r[5], sy2);
  EXPECT_EQ(r[6], sxy);
}

TEST(SigmaKeys, AccumulateShowTheCountAndDisableTheLift) {
  Calculator c;
  c.engine.machine.lastX = 9;
  c.Keys(kLineData);
  ExpectSums(c, 3, 6, 14, 12, 56, 28);
  EXPECT_EQ(c.X(), 3);
  EXPECT_EQ(c.engine.machine.y, 6);
  EXPECT_EQ(c.engine.machine.lastX, 9);
  EXPECT_EQ(c.engine.state.liftEnabled, 0);
  c.Keys("7");  // replaces the count
  EXPECT_EQ(c.X(), 7);
  EXPECT_EQ(c.engine.machine.y, 6);
}

TEST(SigmaKeys, SigmaMinusTakesThePairOutAgain) {
  Calculator c;
  c.Keys("2 ENTER 1 S+ 4 ENTER 2 S+");
  const MachineState two = c.engine.machine;
  c.Keys("6 ENTER 3 S+ 6 ENTER 3 g S+");
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(c.engine.machine.reg[r], two.reg[r]) << r;
  EXPECT_EQ(c.X(), 2);
  EXPECT_EQ(c.engine.state.liftEnabled, 0);
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
}

TEST(SigmaKeys, ClearSigmaZeroesTheSumsAndTheStack) {
  Calculator c;
  c.Keys(kLineData);
  c.engine.machine.lastX = 9;
  c.engine.machine.reg[7] = 8;
  c.Keys("f SST");
  ExpectSums(c, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(c.X(), 0);
  EXPECT_EQ(c.engine.machine.y, 0);
  EXPECT_EQ(c.engine.machine.z, 0);
  EXPECT_EQ(c.engine.machine.t, 0);
  EXPECT_EQ(c.engine.machine.lastX, 9);
  EXPECT_EQ(c.engine.machine.reg[7], 8);
}

// A computing key on the sums, with the stack X = 10, Y = 20, Z = 30, T = 40 and LAST X = 50
// before it, so that each lift, replacement and untouched level shows.
struct ComputeCase {
  const char* name;
  const char* data;
  const char* key;
  Real x, y, z, t;
  Real tolerance;  // relative; 0 for exact results
};
void PrintTo(const ComputeCase& row, std::ostream* os) {
  *os << row.name;
}

class StatisticsKey : public ::testing::TestWithParam<ComputeCase> {};

::testing::AssertionResult Near(Real actual, Real expected, Real tolerance) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const Real error = std::fabs(actual - expected) / std::fabs(expected);
  if (tolerance > 0 && error <= tolerance) return ::testing::AssertionSuccess();
  char text[160];
  std::snprintf(text, sizeof text, "%.21Lg is not %.21Lg (relative error %.3Lg)", actual, expected,
                error);
  return ::testing::AssertionFailure() << text;
}

TEST_P(StatisticsKey, ResultsAndStack) {
  const ComputeCase& row = GetParam();
  Calculator c;
  c.Keys(row.data);
  c.engine.machine.x = 10;
  c.engine.machine.y = 20;
  c.engine.machine.z = 30;
  c.engine.machine.t = 40;
  c.engine.machine.lastX = 50;
  const MachineState before = c.engine.machine;
  c.Keys(row.key);
  ASSERT_EQ(c.engine.state.entryState, kIdle) << c.Text();
  EXPECT_TRUE(Near(c.X(), row.x, row.tolerance));
  EXPECT_TRUE(Near(c.engine.machine.y, row.y, row.tolerance));
  EXPECT_EQ(c.engine.machine.z, row.z);
  EXPECT_EQ(c.engine.machine.t, row.t);
  EXPECT_EQ(c.engine.machine.lastX, 50);
  EXPECT_EQ(c.engine.state.liftEnabled, 1);
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
  for (int r = 0; r < kRegisterCount; ++r) EXPECT_EQ(c.engine.machine.reg[r], before.reg[r]) << r;
}

// x = 0.5, 1.25, 2, 3.75, 4.5 with y = 1.1, 2.3, 2.9, 5.2, 5.8 (the keyed 80-bit values): the
// exact results, met to a few units in the 19th digit. Sums in 64-bit doubles miss them in
// the 16th or 17th digit.
constexpr const char* kMixedData =
    "1.1 ENTER 0.5 S+ 2.3 ENTER 1.25 S+ 2.9 ENTER 2 S+ 5.2 ENTER 3.75 S+ 5.8 ENTER 4.5 S+";
constexpr Real kMixedTolerance = 4e-18L;

// x = 1000000001..1000000003 with y = 5, 7, 9: the sums of squares need 62 bits, so in 80-bit
// arithmetic every step is exact (in doubles the x deviation comes out 0).
constexpr const char* kOffsetData =
    "5 ENTER 1000000001 S+ 7 ENTER 1000000002 S+ 9 ENTER 1000000003 S+";

INSTANTIATE_TEST_SUITE_P(
    Statistics, StatisticsKey,
    ::testing::Values(
        // x̄, s: two results, the old X and Y move to Z and T.
        ComputeCase{"MeanOfLine", kLineData, "g 0", 2, 4, 10, 20, 0},
        ComputeCase{"DeviationOfLine", kLineData, "g .", 1, 2, 10, 20, 0},
        // x̄w lifts once: Σxy / Σx = 28 / 6.
        ComputeCase{"WeightedMeanOfLine", kLineData, "g 6", 14.0L / 3, 10, 20, 30, 0},
        ComputeCase{"WeightedMeanOfWeights", "10 ENTER 1 S+ 20 ENTER 3 S+", "g 6", 17.5L, 10, 20,
                    30, 0},
        // ŷ,r lifts once and puts r over the lifted X; x̂,r replaces X and Y only.
        ComputeCase{"EstimateYOnLine", kLineData, "g 2", 20, 1, 20, 30, 0},
        ComputeCase{"EstimateXOnLine", kLineData, "g 1", 5, 1, 30, 40, 0},
        ComputeCase{"MeanOfMixed", kMixedData, "g 0", 2.4L, 3.46000000000000000001301042607e+0L, 10,
                    20, kMixedTolerance},
        ComputeCase{"DeviationOfMixed", kMixedData, "g .", 1.68263186704638397562152212787e+0L,
                    1.98317926572460917306491287893e+0L, 10, 20, kMixedTolerance},
        ComputeCase{"WeightedMeanOfMixed", kMixedData, "g 6", 4.56875000000000000002168404345e+0L,
                    10, 20, 30, kMixedTolerance},
        ComputeCase{"EstimateYOfMixed", kMixedData, "g 2", 1.23887417218543046358444482985e+1L,
                    9.96790303584722241168906251021e-1L, 20, 30, kMixedTolerance},
        ComputeCase{"EstimateXOfMixed", kMixedData, "g 1", 7.96674182638105975191832029018e+0L,
                    9.96790303584722241168906251021e-1L, 30, 40, kMixedTolerance},
        ComputeCase{"DeviationOfOffset", kOffsetData, "g .", 1, 2, 10, 20, 0},
        ComputeCase{"EstimateYOfOffset", kOffsetData, "g 2", -1999999977, 1, 20, 30, 0}),
    numora::test::CaseName());

// A statistic without the data it needs ends in the error display with nothing changed.
struct FailureCase {
  const char* name;
  const char* data;
  const char* key;
  const char* text;
};
void PrintTo(const FailureCase& row, std::ostream* os) {
  *os << row.name;
}

class StatisticsFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StatisticsFailure, ShowsErrorAndChangesNothing) {
  const FailureCase& row = GetParam();
  Calculator c;
  c.Keys(row.data);
  c.engine.machine.x = 10;
  c.engine.machine.y = 20;
  c.engine.machine.z = 30;
  c.engine.machine.t = 40;
  c.engine.machine.lastX = 50;
  const MachineState before = c.engine.machine;
  c.Keys(row.key);
  EXPECT_EQ(std::string(c.Text()), row.text);
  EXPECT_EQ(c.engine.state.entryState, kErrorShown);
  EXPECT_EQ(c.X(), 10);
  EXPECT_EQ(c.engine.machine.y, 20);
  EXPECT_EQ(c.engine.machine.z, 30);
  EXPECT_EQ(c.engine.machine.t, 40);
  EXPECT_EQ(c.engine.machine.lastX, 50);
  for (int r = 0; r < kRegisterCount; ++r) EXPECT_EQ(c.engine.machine.reg[r], before.reg[r]) << r;
}

INSTANTIATE_TEST_SUITE_P(
    Statistics, StatisticsFailure,
    ::testing::Values(
        FailureCase{"MeanWithoutData", "", "g 0", "ERROR: Divisão por Zero"},
        FailureCase{"WeightedMeanWithoutWeight", "5 ENTER 0 S+", "g 6", "ERROR: Divisão por Zero"},
        FailureCase{"DeviationOfOnePair", "2 ENTER 1 S+", "g .", "ERROR: Divisão por Zero"},
        FailureCase{"LineThroughEqualX", "1 ENTER 3 S+ 2 ENTER 3 S+", "g 2",
                    "ERROR: Divisão por Zero"},
        FailureCase{"CorrelationOfEqualY", "5 ENTER 1 S+ 5 ENTER 2 S+", "g 1",
                    "ERROR: Divisão por Zero"},
        FailureCase{"EstimateXOnFlatLine", "1 ENTER 1 S+ 2 ENTER 2 S+ 1 ENTER 3 S+", "g 1",
                    "ERROR: Divisão por Zero"},
        // Σ− of a pair never added leaves sums no data set has: Σx² = −6 with n = 2.
        FailureCase{"DeviationOfImpossibleSums",
                    "1 ENTER 1 S+ 1 ENTER 1 S+ 1 ENTER 1 S+ 3 ENTER 3 g S+", "g .",
                    "ERROR: Domain"}),
    numora::test::CaseName());

}  // namespace
}  // namespace numora
