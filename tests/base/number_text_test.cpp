/*
 * Checks how number text is read and written. A table of texts goes through both the field and the
 * clipboard reader; separate tests cover the length limits, the sign of zero, the copied text and
 * round trips compared bit by bit. The bit-level helpers rely on Real being the 80-bit extended
 * format in little-endian order: eight bytes of mantissa with an explicit integer bit, then two of
 * sign and exponent.
 */
#include "base/number_text.h"

#include "base/c_locale.h"
#include "tests/support/case_name.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace numora {
namespace {

// One text with the separators in force and the expected result. The value is compared only when
// readable is true, so refused rows just carry 0.
struct NumberCase {
  const char* name;
  const char* text;
  char thousands;
  char decimal;
  const char* currency;
  bool readable;
  Real value;
};

// Thousands comes before decimal; both are char, so swapping them would still compile.
NumberSeparators Separators(const NumberCase& c) {
  return {c.thousands, c.decimal, c.currency};
}

class ParseNumberTextCases : public testing::TestWithParam<NumberCase> {};

// Each row must give the same result from both readers, so its text has to stay within the shorter
// of their length limits.
TEST_P(ParseNumberTextCases, ReadsWhatTheSeparatorsAllow) {
  const NumberCase& c = GetParam();
  const std::optional<Real> field = ParseNumberText(c.text, Separators(c));
  const std::optional<Real> pasted = ParseClipboardNumber(c.text, Separators(c));
  // ASSERT rather than EXPECT: a mismatch must end the case before the empty optional is
  // dereferenced below.
  ASSERT_EQ(field.has_value(), c.readable);
  ASSERT_EQ(pasted.has_value(), c.readable);
  if (c.readable) {
    EXPECT_EQ(*field, c.value);
    EXPECT_EQ(*pasted, c.value);
  }
}

// With '.' for groups and ',' for decimals, "1.234" is 1234 because three digits follow the point,
// "1.5" falls back to the C reading, and "12.34,5" fits neither and is refused. Empty or blank
// text reads as 0 instead of being refused. The magnitude limit is inclusive: 9.999999999E999 is
// read, 9.9999999991E999 is not.
const NumberCase kNumberCases[] = {
    {"ThousandsAndPoint", "1,234.50", ',', '.', "$", true, 1234.5L},
    {"DollarAndSpace", "$ 12", ',', '.', "$", true, 12},
    {"Exponent", "1.2E3", ',', '.', "$", true, 1200},
    {"LettersRefused", "12abc", ',', '.', "$", false, 0},
    {"BeyondTheDisplay", "1E1000", ',', '.', "$", false, 0},
    {"TheLimitItselfIsRead", "9.999999999E999", ',', '.', "$", true, 9.999999999E999L},
    {"JustBeyondTheLimit", "9.9999999991E999", ',', '.', "$", false, 0},
    {"JustInside", "-9.999999998E999", ',', '.', "$", true, -9.999999998E999L},
    {"CommaDecimals", "1.234,5", '.', ',', "R$", true, 1234.5L},
    {"RealSymbolDroppedWhole", "R$ 1.234,56", '.', ',', "R$", true, 1234.56L},
    {"LoneRWithoutDollar", "R 12", '.', ',', "R$", false, 0},
    {"OnlySpaces", "   ", ',', '.', "$", true, 0},
    {"Empty", "", ',', '.', "$", true, 0},
    {"TrailingSignIgnored", "12-", ',', '.', "$", true, 12},
    {"SameSeparatorGroups", "1.500", '.', '.', "$", true, 1500},
    {"SameSeparatorOutOfPlaceIsC", "1.5", '.', '.', "$", true, 1.5L},
    {"TabsAndNewlines", "\t42\r\n", ',', '.', "$", true, 42},

    // A group separator counts only between groups of three digits before the decimal one.
    {"BrGroupsThenComma", "1.234.567,89", '.', ',', "R$", true, 1234567.89L},
    {"BrThreeDigitsAreAGroup", "1.234", '.', ',', "R$", true, 1234},
    {"BrPointOutOfPlaceIsC", "1.5", '.', ',', "R$", true, 1.5L},
    {"BrCopiedInC", "1234.5678", '.', ',', "R$", true, 1234.5678L},
    {"BrCExponent", "1.5E3", '.', ',', "R$", true, 1500},
    {"BrUsGroupingIsNoNumber", "1,234.5", '.', ',', "R$", false, 0},
    {"BrShortGroupIsNoNumber", "12.34,5", '.', ',', "R$", false, 0},
    {"BrGroupAfterCommaIsNoNumber", "1,234.567", '.', ',', "R$", false, 0},
    {"BrTwoPointsAreNoNumber", "1.2.3", '.', ',', "R$", false, 0},
    {"BrRealAndSign", "R$ -1.234,50", '.', ',', "R$", true, -1234.5L},
    {"BrGroupedWithCurrencyGlued", "R$1.000.000,25", '.', ',', "R$", true, 1000000.25L},
    {"UsCommaDecimalIsNoNumber", "1,5", ',', '.', "$", false, 0},
    {"UsBrGroupingIsNoNumber", "1.234,5", ',', '.', "$", false, 0},
    {"UsLongFirstGroupIsNoNumber", "1234,567", ',', '.', "$", false, 0},
    {"UsGroupInExponentIsNoNumber", "1E1,000", ',', '.', "$", false, 0},
    {"UsLeadingGroupIsNoNumber", ",123", ',', '.', "$", false, 0},
};

INSTANTIATE_TEST_SUITE_P(NumberText, ParseNumberTextCases, testing::ValuesIn(kNumberCases),
                         numora::test::CaseName());

TEST(NumberText, LengthLimitsOfFieldAndClipboard) {
  const NumberSeparators separators;
  const std::string forty(40, '1');
  // The field takes 39 characters and refuses 40, although the value itself is far inside the
  // range.
  EXPECT_FALSE(ParseNumberText(forty, separators));
  EXPECT_TRUE(ParseNumberText(forty.substr(1), separators));
  // The clipboard takes 99 characters, here one digit and 98 spaces, and refuses 100: trailing
  // blanks count towards the length.
  const std::string padded = "5" + std::string(98, ' ');
  EXPECT_EQ(ParseClipboardNumber(padded, separators), 5.0L);
  EXPECT_FALSE(ParseClipboardNumber(padded + " ", separators));
}

TEST(NumberText, MinusZeroIsTakenAsPlusZero) {
  for (const auto& value :
       {ParseNumberText("-0", NumberSeparators{}), ParseClipboardNumber("-0", NumberSeparators{}),
        ParseClipboardNumber("-0,00", NumberSeparators{'.', ',', "R$"})}) {
    ASSERT_TRUE(value);
    // The sign bit is tested because -0 == 0 holds, so comparing values would not notice a minus
    // zero.
    EXPECT_FALSE(std::signbit(*value));
  }
}

// Copy X writes the user's decimal separator, no group separator and 15 digits.
TEST(NumberText, ClipboardTextInBothSeparatorSets) {
  const test::UserLocale locale;
  ASSERT_TRUE(locale.AsRequired());
  struct Case {
    Real value;
    const char* point;
    const char* comma;
  };
  // Values without a fraction, such as 1E+100, read the same in both sets. The exponent has a sign
  // and at least two digits, as in 2.5E-07.
  for (const Case& c : {Case{1234.5678L, "1234.5678", "1234,5678"},
                        Case{1.0L / 3, "0.333333333333333", "0,333333333333333"},
                        Case{-1234567.891L, "-1234567.891", "-1234567,891"},
                        Case{1E100L, "1E+100", "1E+100"}, Case{2.5E-7L, "2.5E-07", "2,5E-07"},
                        Case{9.999999999E999L, "9.999999999E+999", "9,999999999E+999"}}) {
    EXPECT_EQ(ClipboardTextOf(c.value, '.'), c.point);
    EXPECT_EQ(ClipboardTextOf(c.value, ','), c.comma);
  }
}

// Reals whose bits are drawn at random, over the whole exponent range, with both signs.
Real RandomReal(std::mt19937_64& random) {
  Real v;
  // Zeroed because a Real may take more than the ten bytes filled below.
  unsigned char bytes[sizeof(Real)] = {};
  // The remainder runs from 0 to 0x7FFE. Exponent 0x7FFF is left out, as it encodes infinities and
  // NaNs, which are not numbers to read back.
  const uint16_t exponent = static_cast<uint16_t>(random() % 0x7FFF);
  uint64_t mantissa = random();
  // The integer bit is set exactly for the normal values (exponent above 0).
  if (exponent > 0)
    mantissa |= uint64_t{1} << 63;
  else
    mantissa &= ~(uint64_t{1} << 63);
  // The exponent never reaches bit 15, which is therefore free for the sign.
  const uint16_t signAndExponent = exponent | static_cast<uint16_t>((random() & 1) << 15);
  std::memcpy(bytes, &mantissa, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

bool SameBits(Real a, Real b) {
  // Ten bytes hold the value; the rest of a Real is padding with no defined content. Unlike ==,
  // this tells -0 from +0.
  return std::memcmp(&a, &b, 10) == 0;
}

// What a person gets written is read back as the same value: every bit at 21 digits, the
// 15-digit rounding at 15 digits, whichever separators are the user's.
TEST(NumberText, WhatIsWrittenReadsBackTheSameValue) {
  const test::UserLocale locale;
  ASSERT_TRUE(locale.AsRequired());
  const NumberSeparators point{',', '.', "$"};
  const NumberSeparators comma{'.', ',', "R$"};
  // The edges of the type: both zeros, the largest and smallest normal values and the smallest
  // denormals. Several lie beyond the 9.999999999E999 at which ParseNumberText stops, so
  // ReadPersonNumber must accept a wider range.
  std::vector<Real> values = {0.0L,
                              -0.0L,
                              1.0L / 3,
                              std::sqrt(2.0L),
                              -9.999999999E999L,
                              9.999999999E-999L,
                              std::numeric_limits<Real>::max(),
                              std::numeric_limits<Real>::lowest(),
                              std::numeric_limits<Real>::min(),
                              std::numeric_limits<Real>::denorm_min(),
                              -std::numeric_limits<Real>::denorm_min(),
                              123456789012345678901.0L,
                              1E-5L,
                              999999999999999.5L};
  // The fixed seed gives the same 20000 values on every run, so a failure can be repeated.
  std::mt19937_64 random(24);
  for (int k = 0; k < 20000; ++k) values.push_back(RandomReal(random));
  for (Real v : values) {
    for (const NumberSeparators& separators : {point, comma}) {
      const std::string exact = PersonNumberText(v, kExactDigits, separators.decimal);
      const std::optional<Real> back = ReadPersonNumber(exact, separators);
      ASSERT_TRUE(back) << exact;
      ASSERT_TRUE(SameBits(*back, v)) << exact;
      const std::string copied = ClipboardTextOf(v, separators.decimal);
      char c[64];
      // Fifteen digits may not restore v itself: 1/3 is copied as 0.333333333333333. The expected
      // value is therefore what ReadRealC makes of the same rounding written in C conventions.
      FormatC(c, sizeof c, "%.15LG", v);
      const std::optional<Real> pasted = ReadPersonNumber(copied, separators);
      ASSERT_TRUE(pasted) << copied;
      ASSERT_TRUE(SameBits(*pasted, ReadRealC(c))) << copied;
    }
  }
}

}  // namespace
}  // namespace numora
