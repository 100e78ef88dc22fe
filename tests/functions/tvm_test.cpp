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
  // The allowed error is relative * (1 + |expected|), so it acts as a relative bound for large
  // values and as an absolute one near zero, where a purely relative bound would shrink to
  // nothing. For an expected -599.55 the default allows about 1.2e-13; for a rate of 0.0717 it
  // allows about 2.1e-16.
  EXPECT_NEAR(actual, expected, relative * (1 + std::fabs(expected)))
      << "actual " << static_cast<double>(actual);
}

// One solver call paired with its exact answer. The call is wrapped in a function object so that
// it runs inside the test body and not while the table is built; a MathError thrown by a solver
// then fails that single case.
struct SolverCase {
  // Becomes part of the gtest test name, so it may hold only letters, digits and underscores and
  // must be unique within its table.
  std::string name;
  std::function<Real()> solve;
  Real expected;
  // gtest finds this through argument-dependent lookup when it prints the parameter. Without it
  // the report would show the raw bytes of the struct.
  friend void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }
};

class Solvers : public testing::TestWithParam<SolverCase> {};

TEST_P(Solvers, MatchTheClosedForm) {
  ExpectClose(GetParam().solve(), GetParam().expected);
}

// The argument order differs between the solvers, and a swapped pair still compiles. SolvePMT
// takes n, i, PV, FV; SolvePV takes n, i, PMT, FV; SolveFV takes n, i, PV, PMT; each then takes
// the begin flag and the compounding flag. SolveN takes i, PV, PMT, FV, begin, and SolveRate takes
// n, PMT, PV, FV, begin. Rates are fractions per period, and money paid out has the opposite sign
// to money received. At a zero rate the equation is PV + n * PMT + FV = 0, so 1000 - 50 * 10 + FV
// = 0 gives FV = -500.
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

// Rates near zero, where 1 + i rounds and 1 - (1 + i)^-k cancels in the closed forms: each
// solver against the exact value for the stored rate (python3 mpmath, 50 digits), 360 periods.
class NearZeroRates : public testing::TestWithParam<SolverCase> {};

// At 1e-20 the sum 1 + i is exactly 1 in 80-bit arithmetic, so a closed form built on it would
// divide zero by zero. The solvers must reach the result without forming that difference directly.
TEST_P(NearZeroRates, KeepEveryDigit) {
  const Real expected = GetParam().expected;
  const Real actual = GetParam().solve();
  // The quotient makes this a purely relative test, which needs a nonzero expected value in each
  // row. The bound is tight enough to catch a solver that treats a tiny rate as zero: at 1e-17 the
  // end-of-period payment differs from the zero-rate payment of -80000 / 360 by about 2.7e-15 of
  // its size, more than the 1e-15 allowed. At 1e-20 the two differ by less than the bound.
  EXPECT_LE(std::fabs(actual / expected - 1), 1e-15L) << "actual " << static_cast<double>(actual);
}

// Each rate has six rows: payment, present value and future value, each with payments at the end
// and at the beginning of the period. The zero-rate limits are a quick check on a new row: PMT =
// -(100000 - 20000) / 360 = -222.22, PV = 300 * 360 + 20000 = 128000 and FV = -(100000 - 200 *
// 360) = -28000. The names write the minus sign and the decimal point as letters because gtest
// rejects those characters.
INSTANTIATE_TEST_SUITE_P(
    ExactValues, NearZeroRates,
    testing::Values(
        SolverCase{"PmtEnd1em20", [] { return SolvePMT(360, 1e-20L, 100000, -20000, 0, 0); },
                   -222.222222222222222823333333333L},
        SolverCase{"PvEnd1em20", [] { return SolvePV(360, 1e-20L, -300, -20000, 0, 0); },
                   127999.999999999999733060000000L},
        SolverCase{"FvEnd1em20", [] { return SolveFV(360, 1e-20L, 100000, -200, 0, 0); },
                   -28000.0000000000002307600000000L},
        SolverCase{"PmtBegin1em20", [] { return SolvePMT(360, 1e-20L, 100000, -20000, 1, 0); },
                   -222.222222222222222821111111111L},
        SolverCase{"PvBegin1em20", [] { return SolvePV(360, 1e-20L, -300, -20000, 1, 0); },
                   127999.999999999999734140000000L},
        SolverCase{"FvBegin1em20", [] { return SolveFV(360, 1e-20L, 100000, -200, 1, 0); },
                   -28000.0000000000002300400000000L},
        SolverCase{"PmtEnd1em17", [] { return SolvePMT(360, 1e-17L, 100000, -20000, 0, 0); },
                   -222.222222222222823333333333334L},
        SolverCase{"PvEnd1em17", [] { return SolvePV(360, 1e-17L, -300, -20000, 0, 0); },
                   127999.999999999733060000000000L},
        SolverCase{"FvEnd1em17", [] { return SolveFV(360, 1e-17L, 100000, -200, 0, 0); },
                   -28000.0000000002307600000000005L},
        SolverCase{"PmtBegin1em17", [] { return SolvePMT(360, 1e-17L, 100000, -20000, 1, 0); },
                   -222.222222222222821111111111111L},
        SolverCase{"PvBegin1em17", [] { return SolvePV(360, 1e-17L, -300, -20000, 1, 0); },
                   127999.999999999734140000000000L},
        SolverCase{"FvBegin1em17", [] { return SolveFV(360, 1e-17L, 100000, -200, 1, 0); },
                   -28000.0000000002300400000000005L},
        SolverCase{"PmtEnd1em14", [] { return SolvePMT(360, 1e-14L, 100000, -20000, 0, 0); },
                   -222.222222222823333333333573331L},
        SolverCase{"PvEnd1em14", [] { return SolvePV(360, 1e-14L, -300, -20000, 0, 0); },
                   127999.999999733060000000365188L},
        SolverCase{"FvEnd1em14", [] { return SolveFV(360, 1e-14L, 100000, -200, 0, 0); },
                   -28000.0000002307600000004919736L},
        SolverCase{"PmtBegin1em14", [] { return SolvePMT(360, 1e-14L, 100000, -20000, 1, 0); },
                   -222.222222222821111111111345120L},
        SolverCase{"PvBegin1em14", [] { return SolvePV(360, 1e-14L, -300, -20000, 1, 0); },
                   127999.999999734140000000363238L},
        SolverCase{"FvBegin1em14", [] { return SolveFV(360, 1e-14L, 100000, -200, 1, 0); },
                   -28000.0000002300400000004906812L},
        SolverCase{"PmtEnd1em11", [] { return SolvePMT(360, 1e-11L, 100000, -20000, 0, 0); },
                   -222.222222823333333573331481482L},
        SolverCase{"PvEnd1em11", [] { return SolvePV(360, 1e-11L, -300, -20000, 0, 0); },
                   127999.999733060000365187599629L},
        SolverCase{"FvEnd1em11", [] { return SolveFV(360, 1e-11L, 100000, -200, 0, 0); },
                   -28000.0002307600004919736006341L},
        SolverCase{"PmtBegin1em11", [] { return SolvePMT(360, 1e-11L, 100000, -20000, 1, 0); },
                   -222.222222821111111345120370368L},
        SolverCase{"PvBegin1em11", [] { return SolvePV(360, 1e-11L, -300, -20000, 1, 0); },
                   127999.999734140000363238199631L},
        SolverCase{"FvBegin1em11", [] { return SolveFV(360, 1e-11L, 100000, -200, 1, 0); },
                   -28000.0002300400004906812006325L},
        SolverCase{"PmtEnd1em8", [] { return SolvePMT(360, 1e-8L, 100000, -20000, 0, 0); },
                   -222.222823333573331480281439334L},
        SolverCase{"PvEnd1em8", [] { return SolvePV(360, 1e-8L, -300, -20000, 0, 0); },
                   127999.733060365187229712850529L},
        SolverCase{"FvEnd1em8", [] { return SolveFV(360, 1e-8L, 100000, -200, 0, 0); },
                   -28000.2307604919742334855283943L},
        SolverCase{"PmtBegin1em8", [] { return SolvePMT(360, 1e-8L, 100000, -20000, 1, 0); },
                   -222.222821111345120366830235664L},
        SolverCase{"PvBegin1em8", [] { return SolvePV(360, 1e-8L, -300, -20000, 1, 0); },
                   127999.734140363237832065124395L},
        SolverCase{"FvBegin1em8", [] { return SolveFV(360, 1e-8L, 100000, -200, 1, 0); },
                   -28000.2300404906818319432630173L},
        SolverCase{"PmtEndminus1em9", [] { return SolvePMT(360, -1e-9L, 100000, -20000, 0, 0); },
                   -222.222162111113511092593793750L},
        SolverCase{"PvEndminus1em9", [] { return SolvePV(360, -1e-9L, -300, -20000, 0, 0); },
                   128000.026694003651876370286957L},
        SolverCase{"FvEndminus1em9", [] { return SolveFV(360, -1e-9L, 100000, -200, 0, 0); },
                   -27999.9769240049197353665155707L},
        SolverCase{"PmtBeginminus1em9", [] { return SolvePMT(360, -1e-9L, 100000, -20000, 1, 0); },
                   -222.222162333335673425929467171L},
        SolverCase{"PvBeginminus1em9", [] { return SolvePV(360, -1e-9L, -300, -20000, 1, 0); },
                   128000.026586003632382367934682L},
        SolverCase{"FvBeginminus1em9", [] { return SolveFV(360, -1e-9L, 100000, -200, 1, 0); },
                   -27999.9769960049068113680578332L},
        SolverCase{"PmtEnd1em6", [] { return SolvePMT(360, 1e-6L, 100000, -20000, 0, 0); },
                   -222.282335733313609640884038821L},
        SolverCase{"PvEnd1em6", [] { return SolvePV(360, 1e-6L, -300, -20000, 0, 0); },
                   127973.309651505742322834146953L},
        SolverCase{"FvEnd1em6", [] { return SolveFV(360, 1e-6L, 100000, -200, 0, 0); },
                   -28023.0809203695439653816573070L},
        SolverCase{"PmtBegin1em6", [] { return SolvePMT(360, 1e-6L, 100000, -20000, 1, 0); },
                   -222.282113451200158440725590037L},
        SolverCase{"PvBegin1em6", [] { return SolvePV(360, 1e-6L, -300, -20000, 1, 0); },
                   127973.417632014094385380643468L},
        SolverCase{"FvBegin1em6", [] { return SolveFV(360, 1e-6L, 100000, -200, 1, 0); },
                   -28023.0089074440015637247916454L},
        SolverCase{"PmtEnd1em5", [] { return SolvePMT(360, 1e-5L, 100000, -20000, 0, 0); },
                   -222.823573330229659534205892203L},
        SolverCase{"PvEnd1em5", [] { return SolvePV(360, 1e-5L, -300, -20000, 0, 0); },
                   127733.424817610073134647918407L},
        SolverCase{"FvEnd1em5", [] { return SolveFV(360, 1e-5L, 100000, -200, 0, 0); },
                   -28231.2526076756009000164793777L},
        SolverCase{"PmtBegin1em5", [] { return SolvePMT(360, 1e-5L, 100000, -20000, 1, 0); },
                   -222.821345116778491749288410702L},
        SolverCase{"PvBegin1em5", [] { return SolvePV(360, 1e-5L, -300, -20000, 1, 0); },
                   127734.502870560215997287685891L},
        SolverCase{"FvBegin1em5", [] { return SolveFV(360, 1e-5L, 100000, -200, 1, 0); },
                   -28230.5313137319594487692470658L},
        SolverCase{"PmtEnd9p9em5", [] { return SolvePMT(360, 9.9e-5L, 100000, -20000, 0, 0); },
                   -228.196742778565272780751793161L},
        SolverCase{"PvEnd9p9em5", [] { return SolvePV(360, 9.9e-5L, -300, -20000, 0, 0); },
                   125392.729588267524156114500332L},
        SolverCase{"FvEnd9p9em5", [] { return SolveFV(360, 9.9e-5L, 100000, -200, 0, 0); },
                   -30333.3627134024037003613513086L},
        SolverCase{"PmtBegin9p9em5", [] { return SolvePMT(360, 9.9e-5L, 100000, -20000, 1, 0); },
                   -228.174153537365073638461568747L},
        SolverCase{"PvBegin9p9em5", [] { return SolvePV(360, 9.9e-5L, -300, -20000, 1, 0); },
                   125403.232789625726778312470041L},
        SolverCase{"FvBegin9p9em5", [] { return SolveFV(360, 9.9e-5L, 100000, -200, 1, 0); },
                   -30326.1065355051147345184585192L},
        SolverCase{"PmtEnd1em4", [] { return SolvePMT(360, 1e-4L, 100000, -20000, 0, 0); },
                   -228.257331429931143576905117109L},
        SolverCase{"PvEnd1em4", [] { return SolvePV(360, 1e-4L, -300, -20000, 0, 0); },
                   125366.751430032346941736312686L},
        SolverCase{"FvEnd1em4", [] { return SolveFV(360, 1e-4L, 100000, -200, 0, 0); },
                   -30357.4367907097097334075718370L},
        SolverCase{"PmtBegin1em4", [] { return SolvePMT(360, 1e-4L, 100000, -20000, 1, 0); },
                   -228.234507979133230253879468177L},
        SolverCase{"PvBegin1em4", [] { return SolvePV(360, 1e-4L, -300, -20000, 1, 0); },
                   125377.358821115907245119831068L},
        SolverCase{"FvBegin1em4", [] { return SolveFV(360, 1e-4L, 100000, -200, 1, 0); },
                   -30350.1059945824160186425791317L}),
    [](const testing::TestParamInfo<SolverCase>& info) { return info.param.name; });

// The term at tiny rates: payments for 359.9, 360.004 and 360.006 periods (rounded to reals)
// give 360, 360 and 361 whole periods.
struct TermCase {
  // Used only to build the test name; the solver receives the number in i. The two have to be kept
  // in step by hand.
  const char* rate;
  Real i;
  // Passed to SolveN as the timing flag, and also picks the Begin or End part of the test name.
  int begin;
  Real pmt;
  Real periods;
};

class NearZeroTerms : public testing::TestWithParam<TermCase> {};

// The loan is fixed at 100000 with no future value, so the payment alone decides the term. At
// these rates n is close to 100000 / |pmt|: 277.85496 gives 359.9, 277.77469 gives 360.004 and
// 277.77315 gives 360.006. The expected 360, 360 and 361 show that a small excess over a whole
// period is dropped and a slightly larger one counts as a further period, with the change
// somewhere between 0.004 and 0.006. The comparison is exact because the result must be a whole
// number.
TEST_P(NearZeroTerms, RoundToTheRightWholePeriod) {
  const TermCase& c = GetParam();
  EXPECT_EQ(SolveN(c.i, 100000, c.pmt, 0, c.begin), c.periods);
}

// Each rate has six rows, the three terms in the order 359.9, 360.004, 360.006, each as an end and
// a begin row. A begin payment is the end payment divided by 1 + i. At 1e-17 the two differ only
// by about 2.8e-15, less than a double can resolve at this size, so the L suffix on the payments
// is needed to keep them apart.
const TermCase kNearZeroTerms[] = {
    {"1em17", 1e-17L, 0, -277.854959711031343300158269471L, 360},
    {"1em17", 1e-17L, 1, -277.854959711031340524600707909L, 360},
    {"1em17", 1e-17L, 0, -277.774691392318364535629626744L, 360},
    {"1em17", 1e-17L, 1, -277.774691392318361732316489565L, 360},
    {"1em17", 1e-17L, 0, -277.773148225307857372978759258L, 361},
    {"1em17", 1e-17L, 1, -277.773148225307854597421197695L, 361},
    {"1em14", 1e-14L, 0, -277.854959711532231186881247709L, 360},
    {"1em14", 1e-14L, 1, -277.854959711529452631717518329L, 360},
    {"1em14", 1e-14L, 0, -277.774691392819252006018970746L, 360},
    {"1em14", 1e-14L, 1, -277.774691392816474255766934220L, 360},
    {"1em14", 1e-14L, 0, -277.773148225808744843368103261L, 361},
    {"1em14", 1e-14L, 1, -277.773148225805967120871642351L, 361},
    {"1em11", 1e-11L, 0, -277.854960212420116993925489624L, 360},
    {"1em11", 1e-11L, 1, -277.854960209641567409066809091L, 360},
    {"1em11", 1e-11L, 0, -277.774691893706736883773444902L, 360},
    {"1em11", 1e-11L, 1, -277.774691890928989962405992742L, 360},
    {"1em11", 1e-11L, 0, -277.773148726696222032828131887L, 361},
    {"1em11", 1e-11L, 1, -277.773148723918490543560722017L, 361},
    {"1em8", 1e-8L, 0, -277.855461100605554802811525406L, 360},
    {"1em8", 1e-8L, 1, -277.855458322050971581296252566L, 360},
    {"1em8", 1e-8L, 0, -277.775192781491321120102000464L, 360},
    {"1em8", 1e-8L, 1, -277.775190003739421068518211655L, 360},
    {"1em8", 1e-8L, 0, -277.773649614473099794809130003L, 361},
    {"1em8", 1e-8L, 1, -277.773646836736631426933996636L, 361},
    {"1em6", 1e-6L, 0, -277.905101637652703461256464834L, 360},
    {"1em6", 1e-6L, 1, -277.904823732828970633823573166L, 360},
    {"1em6", 1e-6L, 0, -277.824833279672238239843551355L, 360},
    {"1em6", 1e-6L, 1, -277.824555455116783131419566644L, 360},
    {"1em6", 1e-6L, 0, -277.823290111906814392472853115L, 361},
    {"1em6", 1e-6L, 1, -277.823012288894525489979514532L, 361},
    {"1em5", 1e-5L, 0, -278.356648898616298948294200954L, 360},
    {"1em5", 1e-5L, 1, -278.353865359962699327356361323L, 360},
    {"1em5", 1e-5L, 0, -278.276380265228572702396192540L, 360},
    {"1em5", 1e-5L, 1, -278.273597529253280180583374204L, 360},
    {"1em5", 1e-5L, 0, -278.274837092168900620769989018L, 361},
    {"1em5", 1e-5L, 1, -278.272054371625184365779404061L, 361},
};

INSTANTIATE_TEST_SUITE_P(WholePeriods, NearZeroTerms, testing::ValuesIn(kNearZeroTerms),
                         [](const testing::TestParamInfo<TermCase>& info) {
                           // Rate and timing alone repeat three times for each rate, and gtest
                           // refuses duplicate names, so the row index is added. The first two
                           // rows become 1em17EndCase0 and 1em17BeginCase1. Inserting a row
                           // therefore renames the ones after it.
                           return std::string(info.param.rate) +
                                  (info.param.begin ? "Begin" : "End") + "Case" +
                                  std::to_string(info.index);
                         });

// Ten payments of 10 return exactly the 100 paid out, so the true rate is 0. An iterative search
// would normally stop at some tiny remainder, which has to be replaced by zero itself.
TEST(SolveRate, ARateWithinTheSnapOfZeroIsExactlyZero) {
  const Real r = SolveRate(10, 10, -100, 0, 0);
  EXPECT_EQ(r, 0);
  // Negative zero compares equal to 0 and would pass the check above, so the sign is tested
  // separately.
  EXPECT_FALSE(std::signbit(r));
}

// Inputs for which SolveRate has no answer. The fields are in the order of its arguments, so a row
// reads like the call; the timing flag is not part of it because the test passes 0.
struct RateFailure {
  std::string name;
  Real n, pmt, pv, fv;
  friend void PrintTo(const RateFailure& c, std::ostream* os) { *os << c.name; }
};

class SolveRateFails : public testing::TestWithParam<RateFailure> {};

// SolveRate reports failure through its return value, a number below -1, and not by throwing as
// the other solvers do in the tests below. A caller must compare the result with -1 before using
// it as a rate.
TEST_P(SolveRateFails, BelowMinusOne) {
  const RateFailure& c = GetParam();
  EXPECT_LT(SolveRate(c.n, c.pmt, c.pv, c.fv, 0), -1);
}

// Money must flow both ways for a rate to exist, and since zero counts as negative, AllZero and
// NoneAboveTheThreshold have no positive amount at all. ZeroPaymentNoRoot gets past that check
// because its payment of 0 counts as the negative one, but 100 * (1 + i)^10 + 200 = 0 would need
// an even power equal to -2, so the search itself has to give up.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveRateFails,
    testing::Values(RateFailure{"NegativePeriods", -10, 0, -100, 200},
                    RateFailure{"AllPositive", 10, 5, 100, 200},
                    RateFailure{"NoneAboveTheThreshold", 10, 0, -100, -200},
                    RateFailure{"AllZero", 10, 0, 0, 0},
                    // Zero counts as negative: the sign test passes, but no rate solves it.
                    RateFailure{"ZeroPaymentNoRoot", 10, 0, 100, 200}),
    numora::test::CaseName());

// Turns a thrown MathError into its code so that the checks can compare plain numbers; 0 stands
// for a call that returned normally. An exception of another type is not caught here and fails the
// test through gtest.
int MathErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const MathError& error) {
    return error.code;
  }
  return 0;
}

// The first two cases differ in the logarithm that the closed form for n takes, whose argument is
// 1 + PV * i / PMT. A payment of -5 gives 1 - 10 / 5 = -1, which has no real logarithm, and a
// payment of -10 gives 1 - 10 / 10 = 0, where the logarithm is infinite. That is why one is a
// domain error and the other a singularity. Where only a nonzero code is required, the kind of
// error is left open.
TEST(Solvers, EquationsWithoutARealSolutionAreMathErrors) {
  // Payments of 5 do not cover the interest of 10: no n exists.
  EXPECT_EQ(MathErrorOf([] { SolveN(0.01L, 1000, -5, 0, 0); }), kMathDomain);
  // Payments that exactly cover the interest never repay the loan.
  EXPECT_EQ(MathErrorOf([] { SolveN(0.01L, 1000, -10, 0, 0); }), kMathSingularity);
  // Less than one whole period at a nonzero rate: no payment can fall.
  EXPECT_NE(MathErrorOf([] { SolvePMT(0.5L, 0.01L, 1000, 0, 0, 0); }), 0);
  // A rate of -100 %.
  EXPECT_NE(MathErrorOf([] { SolvePV(10, -1, -100, 0, 0, 0); }), 0);
  // Compounding 1000 forward by a factor of 0 would give 0, but an error is required here as well,
  // in line with the present value.
  EXPECT_NE(MathErrorOf([] { SolveFV(10, -1, 1000, 0, 0, 0); }), 0);
  // A compounded odd period at a rate below -100 % has no real value.
  EXPECT_EQ(MathErrorOf([] { SolvePMT(10.5L, -3, 1000, 0, 0, 1); }), kMathDomain);
}

// The keys.

TEST(FinancialKeys, TheMortgageExampleSolvesEachRegisterInTurn) {
  Calculator c;
  // A financial key pressed after a number stores it, and one pressed straight after another
  // financial key solves for its own register. PMT follows FV here, so it solves. The i key takes
  // a percentage and keeps a fraction: 0.5 is stored as 0.005.
  c.Keys("360 n 0.5 i 100000 PV 0 FV PMT");
  EXPECT_EQ(c.Text(), std::string("-599.55"));
  // The display shows two decimals, but the register must hold the unrounded payment, because the
  // solves for n and i below start from it.
  ExpectClose(c.engine.machine.finPMT, -599.550525152752394591461243684L);
  // Still a solve, since the key before it was PMT. It overwrites finN with a value computed from
  // the stored payment and must come back to exactly 360.
  c.Keys("n");
  EXPECT_EQ(c.X(), 360);
  c.Keys("i");
  ExpectClose(c.X(), 0.5L, 1e-15L);
  ExpectClose(c.engine.machine.finI, 0.005L, 1e-15L);
  EXPECT_EQ(c.engine.machine.y, 0);  // solving replaces X without a lift
}

TEST(FinancialKeys, ANumberStoresAndTheNextFinancialKeySolves) {
  Calculator c;
  c.Keys("12 n 1 i 1000 PV 0 FV");
  EXPECT_EQ(c.engine.machine.finN, 12);
  EXPECT_EQ(c.engine.machine.finI, 0.01L);
  // Sent in a separate call to Keys, which shows that the calculator itself remembers that the
  // last key was a financial one.
  c.Keys("PMT");
  const Real endPayment = c.engine.machine.finPMT;
  EXPECT_LT(endPayment, -88);

  // BEG between the store and the solve keeps the chain and switches the timing.
  Calculator begin;
  begin.Keys("12 n 1 i 1000 PV 0 FV g 7 PMT");
  EXPECT_TRUE(begin.engine.state.modes.beginMode);
  EXPECT_TRUE(begin.display.Annunciators() & kAnnBegin);
  // A payment at the beginning of the period earns one more period of interest, so it is smaller
  // by the factor 1 + i, here 1.01.
  ExpectClose(begin.engine.machine.finPMT, endPayment / 1.01L, 1e-15L);
  // PMT solves again although it was also the last financial key, so a solve continues the chain
  // just as a store does, and the timing switch in between does not break it.
  begin.Keys("g 8 PMT");
  ExpectClose(begin.engine.machine.finPMT, endPayment, 1e-15L);

  // Any other key in between breaks it: PMT then stores X.
  Calculator broken;
  broken.Keys("12 n 1 i 1000 PV 0 FV 7 ENTER PMT");
  EXPECT_EQ(broken.engine.machine.finPMT, 7);
  EXPECT_EQ(broken.X(), 7);
}

TEST(FinancialKeys, StoringClearsTheLiftSoTheNextNumberReplacesX) {
  Calculator c;
  // ENTER copies 5 into Y and 8 then replaces X. After PV stores the 8, the 3 has to replace it
  // too; if the lift were still enabled, Y would become 8 instead of staying 5.
  c.Keys("5 ENTER 8 PV 3");
  EXPECT_EQ(c.X(), 3);
  EXPECT_EQ(c.engine.machine.y, 5);
  c.Keys("STO i");
  EXPECT_EQ(c.engine.machine.finI, 0.03L);
}

TEST(FinancialKeys, RecallAlwaysLiftsAndTheNextFinancialKeyStores) {
  Calculator c;
  // ENTER leaves 5 in X and Y with the lift disabled, and the recall must lift regardless. Z is
  // the check that proves it: without the lift X and Y would still read 1000 and 5, but Z would be
  // 0.
  c.Keys("1000 PV 5 ENTER RCL PV");
  EXPECT_EQ(c.X(), 1000);
  EXPECT_EQ(c.engine.machine.y, 5);
  EXPECT_EQ(c.engine.machine.z, 5);
  c.Keys("PMT");  // would solve after a financial key; after a recall it stores
  EXPECT_EQ(c.engine.machine.finPMT, 1000);
  EXPECT_EQ(c.X(), 1000);
}

TEST(FinancialKeys, YearlyFiguresAndTheirRecall) {
  Calculator c;
  // The g prefix converts yearly figures to monthly ones before storing, and the converted value
  // also replaces X: 30 years become 30 * 12 = 360 periods, and 12 percent a year becomes 12 / 12
  // = 1 percent a month, stored as 0.01.
  c.Keys("30 g n");
  EXPECT_EQ(c.engine.machine.finN, 360);
  EXPECT_EQ(c.X(), 360);
  c.Keys("12 g i");
  EXPECT_EQ(c.X(), 1);
  EXPECT_EQ(c.engine.machine.finI, 0.01L);
  EXPECT_EQ(c.engine.machine.y, 0);  // 12 replaced the 360 that g n left in X: no lift
  c.Keys("RCL i");
  EXPECT_EQ(c.X(), 1);
  // The recall reverses the conversion: 0.01 is shown as 1 * 12 = 12 here, and 360 / 12 = 30 for n
  // below. Each recall lifts the stack, which is why 12 is found in Y afterwards.
  c.Keys("RCL g i");
  EXPECT_EQ(c.X(), 12);
  c.Keys("RCL g n");
  EXPECT_EQ(c.X(), 30);
  EXPECT_EQ(c.engine.machine.y, 12);
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);

  // RCL g PV has no yearly figure: the stack stays as it is.
  c.Keys("RCL g PV");
  EXPECT_EQ(c.X(), 30);
  EXPECT_EQ(c.engine.machine.y, 12);
  EXPECT_EQ(c.engine.state.entryState, kIdle);
}

TEST(FinancialKeys, StoEexTogglesCompoundingOfTheOddPeriod) {
  Calculator c;
  c.Keys("STO EEX");
  EXPECT_EQ(c.engine.state.modes.cFlag, 1);
  EXPECT_TRUE(c.display.Annunciators() & kAnnC);
  c.Keys("10.5 n 1 i 1000 PV 0 FV PMT");
  ExpectClose(c.X(), -106.108673715893666750420788423L);
  c.Keys("STO EEX");
  EXPECT_EQ(c.engine.state.modes.cFlag, 0);
  EXPECT_FALSE(c.display.Annunciators() & kAnnC);
  // Only PV is keyed again. The term, rate and future value are still in their registers, and
  // storing PV makes the following PMT a solve, this time with simple interest for the half
  // period.
  c.Keys("1000 PV PMT");
  ExpectClose(c.X(), -106.109986933927217988235816106L);
}

TEST(FinancialKeys, AnUnsolvableRateShowsItsErrorAndChangesNothing) {
  // The three inputs fail for different reasons: no real root, amounts that are all positive, and
  // a negative number of periods. Each stores 3 percent first so that an overwritten rate would
  // show, and ends with 200 FV so that X has a known value when the solve fails.
  for (const char* keys : {"3 i 10 n 100 PV 0 PMT 200 FV i", "3 i 10 n 100 PV 5 PMT 200 FV i",
                           "3 i 10 CHS n -100 PV 0 PMT 200 FV i"}) {
    // A new calculator for each input, because the first key after an error only clears the error
    // and would be lost from the next sequence.
    Calculator c;
    c.Keys(keys);
    EXPECT_EQ(c.Text(), std::string("ERROR: Impossível Calcular i")) << keys;
    EXPECT_EQ(c.engine.machine.finI, 0.03L) << keys;
    EXPECT_EQ(c.X(), 200) << keys;
  }
}

TEST(FinancialKeys, AMathErrorWhileSolvingLeavesTheRegisterAndX) {
  Calculator c;
  // The 7 is a marker: the failing solve for n must leave it in finN. X holds the 0 keyed for FV,
  // which must survive as well.
  c.Keys("7 n 1 i 1000 PV -5 PMT 0 FV n");
  EXPECT_EQ(c.Text(), std::string("ERROR: Domain"));
  EXPECT_EQ(c.engine.machine.finN, 7);
  EXPECT_EQ(c.X(), 0);
  // The first 5 is consumed by the error display and the second starts a new number, so X ends as
  // 5 and not 55.
  c.Keys("5");  // clears the error only
  c.Keys("5");
  EXPECT_EQ(c.X(), 5);
}

// At a rate of -100 % the growth factor 1 + i is 0, and 0 raised to -k (0^0 for less than
// one whole period) is a domain error of the power function, as it is for y^x.
struct MinusHundredCase {
  std::string name;
  const char* keys;
  // A pointer to member lets one test body read whichever register the case solves for.
  Real MachineState::*target;
  Real kept;  // what "3 PV 4 PMT 5 FV" left in it
  friend void PrintTo(const MinusHundredCase& c, std::ostream* os) { *os << c.name; }
};

class RateOfMinusHundredPercent : public testing::TestWithParam<MinusHundredCase> {};

TEST_P(RateOfMinusHundredPercent, IsADomainErrorAndLeavesTheRegister) {
  Calculator c;
  // Gives the three money registers distinct values. The keys of the case then overwrite two of
  // them and try to solve for the third, so a target that still holds 3, 4 or 5 shows that the
  // failed solve wrote nothing.
  c.Keys("3 PV 4 PMT 5 FV");
  c.Keys(GetParam().keys);
  EXPECT_EQ(c.Text(), std::string("ERROR: Domain"));
  EXPECT_EQ(c.engine.machine.*GetParam().target, GetParam().kept);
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
