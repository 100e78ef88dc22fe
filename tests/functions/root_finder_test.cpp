/*
 * Checks the two stages of a root search: ExpandBracket widens an interval until the function
 * changes sign, and FindRoot narrows such an interval to a root. ExpandBracket updates both ends
 * and their function values in place, and FindRoot takes those values as arguments, so the stages
 * chain without evaluating the ends again. Most tests wrap the function in a recorder, which lets
 * them check the number of evaluations, and in places their order, as well as the result.
 */
#include "functions/root_finder.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace numora {
namespace {

// The literal is a double widened to Real, so the start keeps the double's rounding of 0.00009.
// Writing it with an L suffix could change the last bits.
constexpr Real kStart1 = static_cast<Real>(0.00009);
const Real kStart2 = kStart1 + static_cast<Real>(0.008);

// Wraps a function and remembers every abscissa it was asked for.
template <typename F>
struct Traced {
  F function;
  // Mutable so that the const call operator can still append. The tests read this list after the
  // search, so the search has to call this same object; a copy would fill its own list.
  mutable std::vector<Real> calls;
  Real operator()(Real x) const {
    calls.push_back(x);
    return function(x);
  }
};
template <typename F>
Traced<F> Trace(F f) {
  return Traced<F>{f, {}};
}

// Both starting values are negative, and x2, whose value is nearer zero (-0.0919 against -0.0999),
// is the end that moves. The first step is 0.00809 + 1.6 * 0.008 = 0.02089; the width is then
// 0.0208, which gives 0.05417 next.
TEST(ExpandBracket, GrowsTheEndWithTheLargerValueUntilTheSignChanges) {
  auto f = Trace([](Real x) { return x - 0.1L; });
  Real x1 = kStart1, x2 = kStart2, f1, f2;
  EXPECT_TRUE(ExpandBracket(f, kRateLowerLimit, x1, x2, f1, f2));
  // x1 first, then x2 and its three expansions: each adds 1.6 times the width to x2.
  ASSERT_EQ(f.calls.size(), 5u);
  EXPECT_EQ(f.calls[0], kStart1);
  EXPECT_EQ(f.calls[1], kStart2);
  EXPECT_NEAR(f.calls[2], 0.02089L, 1e-15L);
  EXPECT_NEAR(f.calls[3], 0.054170L, 1e-15L);
  EXPECT_NEAR(f.calls[4], 0.140698L, 1e-15L);
  EXPECT_EQ(x1, kStart1);
  EXPECT_EQ(x2, f.calls[4]);
  // The returned values must belong to the final ends, because FindRoot relies on them below.
  EXPECT_EQ(f1, kStart1 - 0.1L);
  EXPECT_EQ(f2, x2 - 0.1L);

  const Real root = FindRoot(f, x1, x2, f1, f2, kRateTolerance);
  EXPECT_NEAR(root, 0.1L, 5e-15L);
}

TEST(ExpandBracket, NeverGoesBelowTheLowerLimit) {
  // The only root lies below the limit: the low end is pinned there and the search fails.
  auto f = Trace([](Real x) { return x + 1.5L; });
  Real x1 = kStart1, x2 = kStart2, f1, f2;
  EXPECT_FALSE(ExpandBracket(f, kRateLowerLimit, x1, x2, f1, f2));
  EXPECT_EQ(f.calls.size(), 52u);  // two starting points and 50 expansions
  for (Real x : f.calls) EXPECT_GE(x, kRateLowerLimit);
  EXPECT_EQ(x1, kRateLowerLimit);
  // Both ends are still positive after the failed expansion, so FindRoot rejects the bracket.
  EXPECT_EQ(FindRoot(f, x1, x2, f1, f2, kRateTolerance), kRootNotFound);
}

TEST(ExpandBracket, GivesUpAfterFiftyPassesWithTheLastValues) {
  auto f = Trace([](Real x) { return 1 + x * x; });
  Real x1 = 1, x2 = 2, f1, f2;
  EXPECT_FALSE(ExpandBracket(f, kRateLowerLimit, x1, x2, f1, f2));
  EXPECT_EQ(f.calls.size(), 52u);
  // Even on failure the values match the ends as last moved.
  EXPECT_EQ(f1, 1 + x1 * x1);
  EXPECT_EQ(f2, 1 + x2 * x2);
}

// The root 0.005 lies between 0.00009 and 0.00809, so the two starting evaluations suffice.
TEST(ExpandBracket, ReturnsAtOnceWhenTheStartAlreadyBrackets) {
  auto f = Trace([](Real x) { return x - 0.005L; });
  Real x1 = kStart1, x2 = kStart2, f1, f2;
  EXPECT_TRUE(ExpandBracket(f, kRateLowerLimit, x1, x2, f1, f2));
  EXPECT_EQ(f.calls.size(), 2u);
  EXPECT_EQ(x1, kStart1);
  EXPECT_EQ(x2, kStart2);
}

TEST(FindRoot, SameSignsFailWithoutEvaluating) {
  auto f = Trace([](Real x) { return x; });
  EXPECT_EQ(FindRoot(f, 1, 2, 1, 2, kRateTolerance), kRootNotFound);
  // These values do not match f at 1 and 2; the signs passed in decide, not the function.
  EXPECT_EQ(FindRoot(f, 1, 2, -1, -2, kRateTolerance), kRootNotFound);
  EXPECT_TRUE(f.calls.empty());
}

TEST(FindRoot, AZeroAtBIsReturnedWithoutEvaluating) {
  auto f = Trace([](Real x) { return x - 1; });
  EXPECT_EQ(FindRoot(f, 0, 1, -1, 0, kRateTolerance), 1);
  // With both ends at zero, b is the one returned.
  EXPECT_EQ(FindRoot(f, 0, 1, 0, 0, kRateTolerance), 1);  // a zero product goes on
  EXPECT_TRUE(f.calls.empty());
}

TEST(FindRoot, AZeroAtAIsFound) {
  auto f = [](Real x) { return x - 0.25L; };
  EXPECT_NEAR(FindRoot(f, 0.25L, 1, 0, 0.75L, kRateTolerance), 0.25L, 1e-15L);
}

TEST(FindRoot, GivesUpAfterAHundredIterations) {
  // A jump from -1 to 1 inside a huge bracket: only bisection applies, and 100 halvings of
  // 2e300 do not reach the tolerance.
  auto f = Trace([](Real x) { return x < 0.3L ? -1.0L : 1.0L; });
  // 2e300 / 2^100 is still about 1.6e270. The 100 recorded calls mean one evaluation per
  // iteration.
  EXPECT_EQ(FindRoot(f, -1e300L, 1e300L, -1, 1, kRateTolerance), kRootNotFound);
  EXPECT_EQ(f.calls.size(), 100u);
}

// The exception must pass through FindRoot unchanged. The end values are passed in, so the third
// call falls inside the search, and the final count shows that nothing is evaluated after the
// throw.
TEST(FindRoot, AMathErrorOfTheFunctionLeavesTheSearch) {
  struct Fault {};
  int calls = 0;
  auto f = [&calls](Real x) -> Real {
    if (++calls == 3) throw Fault{};
    return x * x * x - 0.3L;
  };
  EXPECT_THROW(FindRoot(f, 0, 1, -0.3L, 0.7L, kRateTolerance), Fault);
  EXPECT_EQ(calls, 3);
}

// Roots worked out independently to 40 digits (python3 decimal).
struct RootCase {
  std::string name;
  // A plain function pointer lets captureless lambdas of different types share one table.
  Real (*function)(Real);
  Real a, b;
  Real root;
  friend void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }
};

class FindRootConverges : public testing::TestWithParam<RootCase> {};

TEST_P(FindRootConverges, ToTheToleranceWithinTheLimit) {
  const RootCase& c = GetParam();
  auto f = Trace(c.function);
  // The end values come from the unwrapped function, so the trace counts only the evaluations made
  // by FindRoot.
  const Real root = FindRoot(f, c.a, c.b, c.function(c.a), c.function(c.b), kRateTolerance);
  EXPECT_NEAR(root, c.root, 4e-15L * (1 + std::fabs(c.root)));
  EXPECT_LE(f.calls.size(), 100u);
}

// ReversedBracket passes a = 1 above b = -0.5, so the ends need not be in ascending order.
// RootAtZero has no relative scale, which leaves its error bound at an absolute 4e-15.
INSTANTIATE_TEST_SUITE_P(
    Functions, FindRootConverges,
    testing::Values(RootCase{"CubeRootOfTwo", [](Real x) { return x * x * x - 2; }, 0, 3,
                             1.259921049894873164767210607278228350570L},
                    RootCase{"LogOfThree", [](Real x) { return std::exp(x) - 3; }, -2, 4,
                             1.098612288668109691395245236922525704647L},
                    RootCase{"FixedPointOfCosine", [](Real x) { return std::cos(x) - x; }, 0, 1,
                             0.7390851332151606416553120876738734040134L},
                    RootCase{"ReversedBracket", [](Real x) { return 0.07L - x; }, 1, -0.5L, 0.07L},
                    RootCase{"RootAtZero", [](Real x) { return x * (1 + x * x); }, -0.3L, 0.9L, 0}),
    numora::test::CaseName());

}  // namespace
}  // namespace numora
