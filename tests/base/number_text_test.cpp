#include "base/number_text.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace numora {
namespace {

struct NumberCase {
  const char* name;
  const char* text;
  char thousands;
  char decimal;
  const char* currency;
  bool readable;
  Real value;
};

NumberSeparators Separators(const NumberCase& c) {
  return {c.thousands, c.decimal, c.currency};
}

class ParseNumberTextCases : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTextCases, ReadsWhatTheSeparatorsAllow) {
  const NumberCase& c = GetParam();
  const std::optional<Real> field = ParseNumberText(c.text, Separators(c));
  const std::optional<Real> pasted = ParseClipboardNumber(c.text, Separators(c));
  ASSERT_EQ(field.has_value(), c.readable);
  ASSERT_EQ(pasted.has_value(), c.readable);
  if (c.readable) {
    EXPECT_EQ(*field, c.value);
    EXPECT_EQ(*pasted, c.value);
  }
}

const NumberCase kNumberCases[] = {
    {"ThousandsAndPoint", "1,234.50", ',', '.', "$", true, 1234.5L},
    {"DollarAndSpace", "$ 12", ',', '.', "$", true, 12},
    {"Exponent", "1.2E3", ',', '.', "$", true, 1200},
    {"LettersRefused", "12abc", ',', '.', "$", false, 0},
    {"BeyondTheDisplay", "1E1000", ',', '.', "$", false, 0},
    {"AtTheLimitRefused", "9.999999999E999", ',', '.', "$", false, 0},
    {"JustInside", "-9.999999998E999", ',', '.', "$", true, -9.999999998E999L},
    {"CommaDecimals", "1.234,5", '.', ',', "R$", true, 1234.5L},
    {"RealSymbolDroppedWhole", "R$ 1.234,56", '.', ',', "R$", true, 1234.56L},
    {"LoneRWithoutDollar", "R 12", '.', ',', "R$", false, 0},
    {"OnlySpaces", "   ", ',', '.', "$", true, 0},
    {"Empty", "", ',', '.', "$", true, 0},
    {"TrailingSignIgnored", "12-", ',', '.', "$", true, 12},
    {"SameSeparatorIsDropped", "1.5", '.', '.', "$", true, 15},
    {"TabsAndNewlines", "\t42\r\n", ',', '.', "$", true, 42},
};

INSTANTIATE_TEST_SUITE_P(NumberText, ParseNumberTextCases, testing::ValuesIn(kNumberCases),
                         numora::test::CaseName());

TEST(NumberText, LengthLimitsOfFieldAndClipboard) {
  const NumberSeparators separators;
  const std::string forty(40, '1');
  EXPECT_FALSE(ParseNumberText(forty, separators));
  EXPECT_TRUE(ParseNumberText(forty.substr(1), separators));
  const std::string padded = "5" + std::string(98, ' ');
  EXPECT_EQ(ParseClipboardNumber(padded, separators), 5.0L);
  EXPECT_FALSE(ParseClipboardNumber(padded + " ", separators));
}

TEST(NumberText, MinusZeroIsStoredAsPlusZeroInFields) {
  const std::optional<Real> value = ParseNumberText("-0", NumberSeparators{});
  ASSERT_TRUE(value);
  EXPECT_FALSE(std::signbit(*value));
}

}  // namespace
}  // namespace numora
