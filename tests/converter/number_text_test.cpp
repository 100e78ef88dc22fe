// Reading typed values and writing numbers with significant digits and separators.
#include <gtest/gtest.h>

#include <cmath>

#include "converter/core/conversion.h"
#include "tests/support/case_name.h"

namespace mezura {
namespace {

// Checks how numbers turn into text and how typed text turns back into numbers. The writer and the
// reader each run a table of rows through one parameterized body, and the separators travel with
// the row, so a single body covers comma, point and multi-byte marks. The grouping, value field
// and directive helpers are called directly with literal strings.
const Separators kUs{",", "."};
const Separators kBrazil{".", ","};
// U+202F takes three bytes in UTF-8, so these rows break code that treats a separator as a single
// char.
const Separators kNarrowSpace{"\u202F", ","};

struct FormatCase {
  const char* rowName;
  Real value;
  int digits;
  Separators separators;
  const char* expected;
};

class FormatSignificantTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatSignificantTest, WritesExactlyTheDigitsAsked) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatSignificant(c.value, c.digits, c.separators), c.expected);
}

// 1234567 has more integer digits than the four asked for, so it turns to exponent form and rounds
// to 1.235E+06. 12345 with nine digits has four left over, which become zeros after the mark.
INSTANTIATE_TEST_SUITE_P(
    NumberWriter, FormatSignificantTest,
    testing::Values(
        FormatCase{"HalfWithFourDigits", 0.5L, 4, kUs, "0.5000"},
        FormatCase{"LeadingZerosOfTheFractionDoNotCount", 0.000123L, 4, kUs, "0.0001230"},
        FormatCase{"ExponentWhenTheIntegerIsTooLong", 1234567, 4, kUs, "1.235E+06"},
        FormatCase{"GroupedWithZerosAppended", 12345, 9, kUs, "12,345.0000"},
        FormatCase{"SeparatorAlsoWithoutFraction", 123, 3, kUs, "123."},
        FormatCase{"NegativeGrouped", -1234.5L, 6, kUs, "-1,234.50"},
        FormatCase{"NegativeOfThreeDigitsUngrouped", -123.5L, 4, kUs, "-123.5"},
        FormatCase{"NoSeparatorAfterTheSign", -123456, 6, kUs, "-123,456."},
        FormatCase{"SmallExponent", 1e-5L, 4, kUs, "1.000E-05"},
        FormatCase{"ZeroShowsAllDigitsAsZeros", 0, 4, kUs, "0.0000"},
        FormatCase{"BelowTwoDigitsMeansTwo", 3.14159L, 0, kUs, "3.1"},
        FormatCase{"AboveFifteenDigitsMeansFifteen", 1.0L / 3, 20, kUs, "0.333333333333333"},
        FormatCase{"BrazilianSeparators", 1234567.891L, 9, kBrazil, "1.234.567,89"},
        FormatCase{"MultiByteThousandsSeparator", 1234567, 7, kNarrowSpace, "1\u202F234\u202F567,"},
        FormatCase{"BeyondTheRealsNoDigitsAdded", INFINITY, 6, kUs, "INF"}),
    numora::test::CaseName());

// The sign is set aside before digits are counted, so -123 gets no comma after the minus. The
// twenty-digit text comes back ungrouped.
TEST(GroupThousands, GroupsDigitsAndKeepsTheSign) {
  EXPECT_EQ(GroupThousands("1234", ","), "1,234");
  EXPECT_EQ(GroupThousands("123", ","), "123");
  EXPECT_EQ(GroupThousands("-1234567", "."), "-1.234.567");
  EXPECT_EQ(GroupThousands("+1234", ","), "+1,234");
  EXPECT_EQ(GroupThousands("-123", ","), "-123");
  EXPECT_EQ(GroupThousands("", ","), "");
  EXPECT_EQ(GroupThousands("12345678901234567890", ","), "12345678901234567890");
}

struct ParseCase {
  const char* rowName;
  std::string text;
  Separators separators;
  bool ok;
  Real value;
};

class ParseUserNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseUserNumberTest, ReadsTheTypedValue) {
  const ParseCase& c = GetParam();
  // No row expects -1, so a refused text must actively set the value to 0 to pass.
  Real value = -1;
  EXPECT_EQ(ParseUserNumber(c.text, c.separators, value), c.ok);
  EXPECT_EQ(value, c.value);
  // Negative zero compares equal to 0, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(value) && value == 0);
}

// A blank or a letter fails, yet "1-2" succeeds with the 1 read so far. Forty ones are far below
// the 9.99E99 limit, so it is their length that is refused.
INSTANTIATE_TEST_SUITE_P(
    ValueReader, ParseUserNumberTest,
    testing::Values(ParseCase{"Plain", "12.5", kUs, true, 12.5L},
                    ParseCase{"ThousandsSeparatorDropped", "1,234.5", kUs, true, 1234.5L},
                    ParseCase{"BrazilianSeparators", "1.234,5", kBrazil, true, 1234.5L},
                    ParseCase{"MultiByteSeparator", "1\u202F234,5", kNarrowSpace, true, 1234.5L},
                    ParseCase{"Exponent", "-2.5e3", kUs, true, -2500},
                    ParseCase{"EmptyIsZero", "", kUs, true, 0},
                    ParseCase{"BlankFails", "1 2", kUs, false, 0},
                    ParseCase{"LetterFails", "12a", kUs, false, 0},
                    ParseCase{"ReadingStopsAtTheFirstMisfit", "1-2", kUs, true, 1},
                    ParseCase{"NoNumberIsZero", "--5", kUs, true, 0},
                    ParseCase{"NegativeZeroIsZero", "-0", kUs, true, 0},
                    ParseCase{"JustBelowTheLimit", "9.98E99", kUs, true, 9.98E99L},
                    ParseCase{"TheLimitIsRefused", "9.99E99", kUs, false, 0},
                    ParseCase{"TheNegativeLimitIsRefused", "-9.99E99", kUs, false, 0},
                    ParseCase{"FarBeyondIsRefused", "1e5000", kUs, false, 0},
                    ParseCase{"FortyCharactersAreRefused", std::string(40, '1'), kUs, false, 0}),
    numora::test::CaseName());

TEST(ReadValueField, ReadsOnlyTheFirst38Characters) {
  Real value = 0;
  // The 1 is character 38, after 37 zeros. Reading one character more would give 12, one fewer 0.
  EXPECT_TRUE(ReadValueField(std::string(37, '0') + "12345", kUs, value));
  EXPECT_EQ(value, 1);
}

TEST(FillSeparator, PutsTheSeparatorInPlaceOfTheDirective) {
  EXPECT_EQ(FillSeparator("1%c00", ","), "1,00");
  EXPECT_EQ(FillSeparator("0%c0", "\u066B"), "0\u066B0");
}

}  // namespace
}  // namespace mezura
