// The cash-flow editor's reading of its count fields and its clipboard text.
#include "windows/core/cash_flow_table.h"

#include <gtest/gtest.h>

#include <array>

#include "functions/cash_flows.h"

namespace numora {
namespace {

TEST(CashFlowTable, ReadsCountsAsTheFieldsHoldThem) {
  EXPECT_EQ(LeadingInteger(""), 0);
  EXPECT_EQ(LeadingInteger("12"), 12);
  EXPECT_EQ(LeadingInteger(" 7x"), 7);
  EXPECT_EQ(LeadingInteger("-5"), -5);
  EXPECT_EQ(LeadingInteger("x5"), 0);
  // Large numbers stop at 1000000 instead of overflowing.
  EXPECT_EQ(LeadingInteger("99999999999999999999"), 1000000);
  EXPECT_EQ(EditorCount(99), 99);
  // Counts outside 0 to 99 become 0, not the nearest limit.
  EXPECT_EQ(EditorCount(100), 0);
  EXPECT_EQ(EditorCount(-1), 0);
  // The last group, by contrast, is brought to the nearest limit of 1 to 20; a fraction is cut
  // off, so 2.9 gives 2.
  EXPECT_EQ(LimitLastGroup(0), 1);
  EXPECT_EQ(LimitLastGroup(25), 20);
  EXPECT_EQ(LastGroupOfN(0), 1);
  EXPECT_EQ(LastGroupOfN(2.9L), 2);
  EXPECT_EQ(LastGroupOfN(25), 20);
  EXPECT_EQ(LastGroupOfN(-3), 1);
}

TEST(CashFlowTable, CopiesTheExpandedFlowsOneLineEach) {
  std::array<Real, kGroupCount> amounts{};
  std::array<int16_t, kGroupCount> counts{};
  amounts[0] = -1000;
  amounts[1] = 300;
  // Group 1 fills periods 1 to 3. Group 0 has a count of 0 and still gets its one line.
  counts[1] = 3;
  amounts[2] = 999;  // beyond the last group: not copied
  EXPECT_EQ(CashFlowsAsText(amounts, counts, 1),
            "Period\tCash Flow\r\n0\t-1000\r\n1\t300\r\n2\t300\r\n3\t300\r\n");
  amounts[0] = 1.0L / 3;
  EXPECT_EQ(CashFlowsAsText(amounts, counts, 0), "Period\tCash Flow\r\n0\t0.333333333333333\r\n");
  // Outside 0 to 20 there is no text at all.
  EXPECT_FALSE(CashFlowsAsText(amounts, counts, 21));
  EXPECT_FALSE(CashFlowsAsText(amounts, counts, -1));
}

TEST(CashFlowTable, CopiesTheLongestListInFull) {
  std::array<Real, kGroupCount> amounts{};
  std::array<int16_t, kGroupCount> counts{};
  counts.fill(kMaxRepeat);
  const auto text = CashFlowsAsText(amounts, counts, kLastGroup);
  ASSERT_TRUE(text);
  // Groups 0 to 20 at 99 repeats each give 21 * 99 = 2079 lines, numbered 0 to 2078.
  EXPECT_NE(text->find("\r\n2078\t0\r\n"), std::string::npos);
  EXPECT_EQ(text->find("2079\t"), std::string::npos);
}

}  // namespace
}  // namespace numora
