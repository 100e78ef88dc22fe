// The formatter against worked examples and the rounding, carry and boundary cases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/format.h"
#include "engine/display.h"
#include "tests/support/case_name.h"

namespace numora {
namespace {

// Feeds fixed numbers to the formatting functions and compares the text they leave behind. One
// parameterized test takes each table row through FormatNumber, with a comma between groups and a
// point before the decimals, and checks the display text and the exponent apart. The tests after
// it call the functions directly for what the rows cannot say: other separators, a digit string
// with its point position, grouping inside the same buffer, and a display driven by the engine's
// own state.
struct FormatCase {
  const char* name;
  Real value;
  // With 9, 123456789.5 stays in fixed form and 1.5E9 turns scientific; with 1, 123.45 already
  // becomes 1.23 with exponent 2. The row with 45 expects a refusal, shown by an empty text.
  int fixedLimit;
  // Digits wanted after the point. 20 is accepted, but 1/3 then shows eighteen threes and two
  // zeros, since no more than eighteen significant digits are worked out; 30 is refused.
  int decimals;
  const char* text;      // the display text, sign position included
  const char* exponent;  // "" when none
};

// Test names show the case name, not the bytes of the case.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.name;
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GivesTextAndExponent) {
  const FormatCase& c = GetParam();
  char ip[kFormatPartSize], fp[kFormatPartSize], xp[kFormatPartSize];
  char buffer[kFormatTextSize];
  // The result goes straight into a std::string, which cannot be built from null, so a refused row
  // has to return an empty text.
  const std::string text =
      FormatNumber(buffer, c.value, c.fixedLimit, c.decimals, ',', '.', ip, fp, xp);
  EXPECT_EQ(text, c.text);
  // Refused rows are checked here too, so the exponent buffer must hold a terminated string even
  // when no number was formatted.
  EXPECT_STREQ(xp, c.exponent);
}

// 999999999.996 rounds up to ten integer digits, one more than the limit of 9, so it turns
// scientific and shows eleven digits, as many as nine integer digits and two decimals make. The
// two rows around 1.005 differ by 2E-18, less than a double can tell apart, so they pass only
// while Real is wider than double. 0.000123 and 0.5 show more decimals than asked for, because
// otherwise no significant digit would be left.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatNumberTest,
    ::testing::Values(
        FormatCase{"Grouped", 1234.5678L, 9, 2, " 1,234.57", ""},
        FormatCase{"Half", 0.5L, 9, 2, " 0.50", ""},
        FormatCase{"SmallKeepsOneDigit", 0.000123L, 9, 2, " 0.0001", ""},
        FormatCase{"CarryIntoNewDigit", 9.999L, 9, 2, " 10.00", ""},
        FormatCase{"CarryToOne", 0.999L, 9, 2, " 1.00", ""},
        FormatCase{"CarryNoDecimals", 9.6L, 9, 0, " 10.", ""},
        FormatCase{"TieToEven", 12.5L, 9, 0, " 12.", ""},
        FormatCase{"HalfNoDecimals", 0.5L, 9, 0, " 0.5", ""},
        FormatCase{"LargeScientific", 1.5E9L, 9, 2, " 1.50", "9"},
        FormatCase{"SmallScientific", 1.5E-12L, 9, 2, " 1.50", "-12"},
        FormatCase{"NineIntegerDigits", 123456789.5L, 9, 2, " 123,456,789.50", ""},
        FormatCase{"Zero", 0.0L, 9, 2, " 0.00", ""},
        FormatCase{"ZeroNoDecimals", 0.0L, 9, 0, " 0.", ""},
        FormatCase{"Negative", -2.5L, 9, 2, "-2.50", ""},
        FormatCase{"NegativeZero", -0.0L, 9, 2, "-0.00", ""},
        FormatCase{"RoundsUpToScientific", 999999999.996L, 9, 2, " 1.0000000000", "9"},
        FormatCase{"JustBelowFixedRange", 9.99E-10L, 9, 2, " 9.99", "-10"},
        FormatCase{"SmallestFixed", 1E-9L, 9, 2, " 0.000000001", ""},
        FormatCase{"EighteenDigitsAtMost", 1.0L / 3.0L, 9, 20, " 0.33333333333333333300", ""},
        FormatCase{"SciLimitOne", 123.45L, 1, 2, " 1.23", "2"},
        FormatCase{"SciBelowOne", 0.5L, 1, 2, " 0.50", ""},
        FormatCase{"SciTiny", 0.05L, 1, 2, " 5.00", "-2"},
        FormatCase{"ExactTieToEvenDown", 0.125L, 9, 2, " 0.12", ""},
        FormatCase{"ExactTieToEvenUp", 0.375L, 9, 2, " 0.38", ""},
        FormatCase{"JustBelowTieBeyondFifteenDigits", 1.004999999999999999L, 9, 2, " 1.00", ""},
        FormatCase{"JustAboveTieBeyondFifteenDigits", 1.005000000000000001L, 9, 2, " 1.01", ""},
        FormatCase{"BadDecimals", 1.0L, 9, 30, "", ""},
        FormatCase{"BadLimit", 1.0L, 45, 2, "", ""}),
    numora::test::CaseName());

TEST(FormatNumber, UsesTheGivenSeparators) {
  char text[kFormatTextSize];
  EXPECT_STREQ(FormatNumber(text, 1234.5L, 9, 2, '.', ','), " 1.234,50");
  // A group separator of 0 turns grouping off.
  EXPECT_STREQ(FormatNumber(text, 1234.5L, 9, 2, 0, '.'), " 1234.50");
}

TEST(Digits, RoundsTheExactBinaryValueTiesToEven) {
  SignificantDigits d;
  // 0.125 is exact in binary: a true tie, rounded to the even digit.
  Digits(0.125L, 2, d);
  EXPECT_STREQ(d.digits, "12");
  Digits(0.375L, 2, d);
  EXPECT_STREQ(d.digits, "38");
  // 2.675 is stored a little below 2.675, so it rounds down whatever the decimal looks like.
  Digits(2.675, 3, d);
  EXPECT_STREQ(d.digits, "267");
  // pointPosition is the number of digits before the point, so 267 with 1 reads 2.67.
  EXPECT_EQ(d.pointPosition, 1);
  Digits(99.96L, 3, d);
  EXPECT_STREQ(d.digits, "100");
  // The carry out of 99.9 adds an integer digit, so the position moves from 2 to 3; left at 2, the
  // digits 100 would read 10.0.
  EXPECT_EQ(d.pointPosition, 3);
  Digits(0.0L, 4, d);
  // Zero has no leading significant digit, yet it fills the count asked for and reads 0.000.
  EXPECT_STREQ(d.digits, "0000");
  EXPECT_EQ(d.pointPosition, 1);
}

TEST(GroupDigits, GroupsByThreesFromTheRightAndRefusesLongInput) {
  char out[64];
  EXPECT_STREQ(GroupDigits("1234567", out, ','), "1,234,567");
  EXPECT_STREQ(GroupDigits("123", out, ','), "123");
  EXPECT_STREQ(GroupDigits("1234", out, '.'), "1.234");
  char same[64] = "123456";
  // Input and output are one buffer here, and the text grows from six to seven characters, so no
  // digit may be overwritten before it has been moved.
  EXPECT_STREQ(GroupDigits(same, same, ','), "123,456");
  std::strcpy(out, "untouched");
  // Twenty digits would fit in out with their separators, so the refusal comes from the function's
  // own limit, and it must come before anything is written.
  EXPECT_EQ(GroupDigits("12345678901234567890", out, ','), nullptr);
  EXPECT_STREQ(out, "untouched");
}

TEST(FormatForDisplay, ScientificDisplayAlwaysHasAnExponent) {
  EngineState s;
  s.modes.sciDisplay = 1;
  char xp[kFormatPartSize];
  char text[kFormatTextSize];
  EXPECT_STREQ(FormatForDisplay(text, s, 123.45L, nullptr, nullptr, xp), " 1.23");
  EXPECT_STREQ(xp, "2");
  EXPECT_STREQ(FormatForDisplay(text, s, 5.0L, nullptr, nullptr, xp), " 5.00");
  // 5.0 has exponent zero, which is written as 000 so that the exponent is not left empty; 2 and 5
  // are not padded.
  EXPECT_STREQ(xp, "000");
  EXPECT_STREQ(FormatForDisplay(text, s, 123456.0L, nullptr, nullptr, xp), " 1.23");
  EXPECT_STREQ(xp, "5");
}

}  // namespace
}  // namespace numora
