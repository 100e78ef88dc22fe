// Cash flows against NPV sums and IRR roots worked out outside the code (python3 mpmath,
// 40 digits), through the keys and through the routines the editor calls.
#include "functions/cash_flows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "functions/root_finder.h"
#include "tests/support/case_name.h"
#include "tests/test_support.h"

namespace numora {
namespace {

using test::Calculator;

struct FlowCase {
  std::string name;
  const char* keys;
  Real x;  // what X shows afterwards
  friend void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }
};

class CashFlowKeys : public testing::TestWithParam<FlowCase> {};

TEST_P(CashFlowKeys, GiveTheIndependentValue) {
  const FlowCase& c = GetParam();
  Calculator calc;
  calc.Keys(c.keys);
  EXPECT_NEAR(calc.X(), c.x, 1e-15L * (1 + std::fabs(c.x))) << calc.Text();
  EXPECT_EQ(calc.engine.state.entryState, kIdle);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CashFlowKeys,
    testing::Values(
        FlowCase{"NpvOfThreeFlows", "-1000 g PV 500 g PMT 600 g PMT 10 i f PV",
                 -49.5867768595041322314049586777L},
        FlowCase{"IrrOfThreeFlows", "-1000 g PV 500 g PMT 600 g PMT 10 i f FV",
                 6.39410298049853193676507954992L},
        FlowCase{"IrrOfARepeatedGroup", "-1000 g PV 300 g PMT 4 g FV f FV",
                 7.71384729520835511359752839162L},
        FlowCase{"NpvOfGroupsWithCounts",
                 "-5000 g PV 1200 g PMT 3 g FV 1500 g PMT 2 g FV 2500 g PMT 8 i f PV",
                 1791.36002665052647744709237616L},
        FlowCase{"IrrOfGroupsWithCounts",
                 "-5000 g PV 1200 g PMT 3 g FV 1500 g PMT 2 g FV 2500 g PMT 8 i f FV",
                 17.7533170354135767321398789318L},
        // A count of 0 (as CFj leaves it) and a count of 1 both mean once.
        FlowCase{"CountZeroMeansOnce", "-1000 g PV 500 g PMT 0 g FV 600 g PMT 10 i f PV",
                 -49.5867768595041322314049586777L},
        FlowCase{"CountOneMeansOnce", "-1000 g PV 500 g PMT 1 g FV 600 g PMT 10 i f PV",
                 -49.5867768595041322314049586777L},
        FlowCase{"NpvOfTheInitialFlowAlone", "-1000 g PV 10 i f PV", -1000},
        FlowCase{"FlowsSummingToZero", "-1000 g PV 1000 g PMT 5 i f FV", 0},
        FlowCase{"NoPositiveFlow", "-100 g PV -200 g PMT f FV", -100},
        // Flows with the rates 10 % and 20 %: the start decides which one is found.
        FlowCase{"TwoRatesFromTen", "-100 g PV 230 g PMT -132 g PMT 10 i f FV", 10},
        FlowCase{"TwoRatesFromEighteen", "-100 g PV 230 g PMT -132 g PMT 18 i f FV", 20}),
    numora::test::CaseName());

TEST(CashFlowKeys, NpvGoesToPVAndIrrToI) {
  Calculator c;
  c.Keys("-1000 g PV 500 g PMT 600 g PMT 10 i f PV");
  EXPECT_EQ(c.engine.machine.finPV, c.X());
  EXPECT_EQ(c.engine.machine.y, 600);  // no lift
  c.Keys("f FV");
  EXPECT_NEAR(c.engine.machine.finI, 0.0639410298049853193676507954992L, 1e-17L);
  c.Keys("-100 g PV -200 g PMT f FV");
  EXPECT_EQ(c.engine.machine.finI, -1);
}

TEST(CashFlowKeys, TheGroupsLiveInTheRegistersAndGroupTwentyInFV) {
  Calculator c;
  c.Keys("-300 g PV");
  for (int j = 1; j <= 20; ++j) c.Keys(std::to_string(j) + " g PMT");
  EXPECT_EQ(c.engine.machine.finN, 20);
  EXPECT_EQ(c.engine.machine.reg[0], -300);
  for (int j = 1; j < 20; ++j) EXPECT_EQ(c.engine.machine.reg[j], j);
  EXPECT_EQ(c.engine.machine.finFV, 20);

  c.Keys("0 i f PV");  // at a zero rate the NPV is the plain sum
  EXPECT_EQ(c.X(), -300 + 210);

  c.Keys("21 g PMT");
  EXPECT_EQ(c.Text(), std::string("ERROR: N"));
  EXPECT_EQ(c.engine.machine.finN, 20);
  EXPECT_EQ(c.engine.machine.finFV, 20);
  c.Keys("CLx 2 g FV");
  EXPECT_EQ(c.Text(), std::string("ERROR: N"));
}

TEST(CashFlowKeys, CfoStartsAFreshSeries) {
  Calculator c;
  c.Keys("1 g PV 2 g PMT 5 g FV 3 g PMT 7 g FV 9 g PV");
  EXPECT_EQ(c.engine.machine.finN, 0);
  EXPECT_EQ(c.engine.machine.reg[0], 9);
  for (int16_t count : c.engine.machine.nj) EXPECT_EQ(count, 0);
  EXPECT_EQ(c.X(), 9);
}

TEST(CashFlowKeys, NjTakesWholeCountsUpToNinetyNine) {
  struct Row {
    const char* count;
    int16_t stored;
    bool error;
  };
  for (const Row& row : {Row{"2.9", 2, false}, Row{"99", 99, false}, Row{"100", 0, true},
                         Row{"-1", 0, true}, Row{"1e300", 0, true}}) {
    Calculator c;
    c.Keys(std::string("5 g PV 7 g PMT 4 g FV ") + row.count + " g FV");
    EXPECT_EQ(c.engine.machine.nj[1], row.stored) << row.count;
    EXPECT_EQ(c.Text() == std::string("ERROR: Nj"), row.error) << row.count;
  }
}

TEST(CashFlowKeys, ALastGroupOutsideItsRangeIsErrorN) {
  for (const char* keys : {"21 n 10 i f PV", "-1 n 10 i f FV", "25 n 3 g PMT", "-1 n 3 g FV"}) {
    Calculator c;
    c.Keys(keys);
    EXPECT_EQ(c.Text(), std::string("ERROR: N")) << keys;
  }
  Calculator c;
  c.Keys("-1 n 5 g PMT");
  EXPECT_EQ(c.engine.machine.finN, -1);  // CFj does not advance n on error
}

TEST(CashFlowKeys, AnIrrThatCannotBeFoundChangesNothing) {
  // No negative flow; and the two-rate flows searched from 0 %, where the expansion steps
  // over the narrow interval of positive NPV.
  struct Row {
    const char* keys;
    Real i;
    Real x;  // as keyed before IRR
  };
  for (const Row& row : {Row{"100 g PV 200 g PMT 3 i f FV", 0.03L, 3},
                         Row{"-100 g PV 230 g PMT -132 g PMT 0 i f FV", 0, 0}}) {
    Calculator c;
    c.Keys(row.keys);
    EXPECT_EQ(c.Text(), std::string("ERROR: Impossível Calcular IRR")) << row.keys;
    EXPECT_EQ(c.engine.machine.finI, row.i) << row.keys;
    EXPECT_EQ(c.X(), row.x) << row.keys;
  }
}

TEST(CashFlowKeys, NpvAtMinusOneHundredPercentIsAMathError) {
  Calculator c;
  c.Keys("-1000 g PV 500 g PMT -100 i f PV");
  EXPECT_EQ(c.Text(), std::string("ERROR: Divisão por Zero"));
  EXPECT_EQ(c.engine.machine.finPV, 0);
  EXPECT_EQ(c.X(), -100);
}

// The routines themselves.

TEST(ExpandFlowGroups, WritesEachGroupMaxCountTimes) {
  Real amounts[kGroupCount] = {-10, 1, 2, 3};
  int16_t counts[kGroupCount] = {0, 3, 1, 2};
  std::vector<Real> flows;
  EXPECT_EQ(ExpandFlowGroups(amounts, counts, 2.7L, flows), 0);  // groups 0..2
  EXPECT_EQ(flows, (std::vector<Real>{-10, 1, 1, 1, 2}));

  // A count that did not come through Nj (say from a state file) still counts once.
  counts[1] = -5;
  EXPECT_EQ(ExpandFlowGroups(amounts, counts, 3, flows), 0);
  EXPECT_EQ(flows, (std::vector<Real>{-10, 1, 2, 3, 3}));

  EXPECT_EQ(ExpandFlowGroups(amounts, counts, 20.5L, flows), kErrN);
  EXPECT_EQ(ExpandFlowGroups(amounts, counts, -0.5L, flows), kErrN);
  EXPECT_TRUE(flows.empty());
}

TEST(ExpandFlowGroups, TheLongestListHoldsTwentyOneTimesNinetyNineFlows) {
  Real amounts[kGroupCount];
  int16_t counts[kGroupCount];
  for (int j = 0; j < kGroupCount; ++j) {
    amounts[j] = j;
    counts[j] = kMaxRepeat;
  }
  std::vector<Real> flows;
  EXPECT_EQ(ExpandFlowGroups(amounts, counts, 20, flows), 0);
  ASSERT_EQ(flows.size(), 2079u);
  EXPECT_EQ(flows[98], 0);
  EXPECT_EQ(flows[99], 1);
  EXPECT_EQ(flows[2078], 20);
}

TEST(CashFlowIrr, NegligiblePositiveFlowsThatNeverWinGiveMinusOne) {
  // P / Q is below 1e-5 and the NPV at the lower limit has the sign of the negative flows.
  const std::vector<Real> flows{-1000, 0.005L, -1};
  EXPECT_EQ(CashFlowIrr(0.1L, flows), -1);
}

TEST(CashFlowIrr, AStartBelowTheLimitBracketsFromTheLimit) {
  // IRR of -1000 then 0.001: 1 + r = 1e-6.
  const std::vector<Real> flows{-1000, 0.001L};
  EXPECT_NEAR(CashFlowIrr(-5, flows), -0.999999L, 2e-14L);
}

TEST(IrrNpv, BelowTheLimitItReturnsTheMostNegativeFloat) {
  const std::vector<Real> flows{-1000, 500, 600};
  const IrrParameters p{flows, kRateLowerLimit};
  EXPECT_EQ(IrrNpv(p, -1.5L), -static_cast<Real>(std::numeric_limits<float>::max()));
  EXPECT_NEAR(IrrNpv(p, 0.1L), -49.5867768595041322314049586777L, 1e-15L);
}

TEST(CashFlowNpv, SkipsTermsWhosePowerIsZeroWhereIrrNpvFails) {
  // At -99.9 % the powers beyond about k = 1650 underflow to zero.
  std::vector<Real> flows(2000, 0.0L);
  flows[0] = 1;
  EXPECT_EQ(CashFlowNpv(-0.999L, flows), 1);
  const IrrParameters p{flows, kRateLowerLimit};
  EXPECT_THROW(IrrNpv(p, -0.999L), MathError);
}

}  // namespace
}  // namespace numora
