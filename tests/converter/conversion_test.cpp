// The three conversion paths and the temperature scales.
#include <gtest/gtest.h>

#include <cmath>

#include "base/number_text.h"
#include "converter/core/conversion.h"
#include "tests/support/case_name.h"

namespace mezura {
namespace {

// The grouping mark comes first and the decimal mark second, so "1.5" is one and a half here. The
// tests that build Separators{".", ","} swap the two roles.
const Separators kUs{",", "."};

// The number after the name is the unit's size in a base shared by its category, and the next one
// its count of significant digits. A factor is source size over target size: 1609.344 / 1000 =
// 1.609344, which six digits show as 1.60934.
const UnitRecord kMile{'L', "Milha (mi)", 1609.344L, 6, {}};
const UnitRecord kKilometre{'L', "Quilômetro (km)", 1000, 6, {}};

TEST(GeneralPath, ExplainsTheFactorAndConvertsBothWays) {
  const auto texts = ConvertSelection(&kMile, &kKilometre, "1", kUs);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->path, ConversionPath::kGeneral);
  EXPECT_EQ(texts->explanation,
            "Multiplique Milha (mi) por 1.60934 para converter para Quilômetro (km).");
  // Both lines start from the typed number. The second applies the inverse factor, 1000 / 1609.344
  // = 0.621371, to the same 1 and does not convert the first line's answer back.
  EXPECT_EQ(texts->result,
            "1 Milha (mi) is 1.60934 Quilômetro (km).\n"
            "1 Quilômetro (km) is 0.621371 Milha (mi).");
  EXPECT_EQ(texts->resultText, "1.60934");
}

TEST(GeneralPath, AnEmptyFieldConvertsZero) {
  const auto texts = ConvertSelection(&kMile, &kKilometre, "", Separators{".", ","});
  ASSERT_TRUE(texts);
  // With nothing typed, "0,0" stands in for the missing text, built with the user's decimal mark.
  // The converted zero is padded to six places, the digit count of both units.
  EXPECT_EQ(texts->result,
            "0,0 Milha (mi) is 0,000000 Quilômetro (km).\n"
            "0,0 Quilômetro (km) is 0,000000 Milha (mi).");
}

TEST(GeneralPath, AnUnreadableValueStillExplains) {
  // The blank between the digits makes the text unreadable as a number. The explanation needs only
  // the two units, so it must survive while the result turns into a message and the copy text
  // stays empty.
  const auto texts = ConvertSelection(&kMile, &kKilometre, "1 2", kUs);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->explanation,
            "Multiplique Milha (mi) por 1.60934 para converter para Quilômetro (km).");
  EXPECT_EQ(texts->result, "Unable to convert...");
  EXPECT_EQ(texts->resultText, "");
}

TEST(GeneralPath, TheValueShowsAsTypedUpTo29Characters) {
  // The typed text has 35 characters, 34 zeros and a 2. The result must open with 29 zeros
  // followed at once by the blank before the unit's name, so the cut affects what is shown and
  // drops the final 2 from view.
  const std::string typed = std::string(34, '0') + "2";
  const auto texts = ConvertSelection(&kKilometre, &kKilometre, typed, kUs);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->result.substr(0, 30), std::string(29, '0') + " ");
}

TEST(GeneralPath, DisplayDigitsAreTheSmallerCountBetweenTwoAndNine) {
  const UnitRecord coarse{'L', "A", 3, 1, {}};
  const UnitRecord fine{'L', "B", 7, 40, {}};
  // The smaller of 1 and 40 is 1, raised to the minimum of 2, so 3 / 7 = 0.428571 shows as 0.43.
  EXPECT_EQ(ConvertSelection(&coarse, &fine, "1", kUs)->resultText, "0.43");
  const UnitRecord fineToo{'L', "C", 1, 12, {}};
  // The smaller of 12 and 40 is 12, lowered to the maximum of 9, so 1 / 7 shows nine digits.
  EXPECT_EQ(ConvertSelection(&fineToo, &fine, "1", kUs)->resultText, "0.142857143");
}

// A null pointer on either side gives an empty optional, so callers must test the return value
// before reading its texts.
TEST(ConvertSelection, NeedsBothUnits) {
  EXPECT_FALSE(ConvertSelection(nullptr, &kKilometre, "1", kUs));
  EXPECT_FALSE(ConvertSelection(&kMile, nullptr, "1", kUs));
}

// The wording of these names is input to the weight path. "weight" marks the substance, and the
// text after it is reused in the result. The slash in the other name separates the unit of weight
// from the unit of volume, and the symbol in brackets is left out of the result lines.
const UnitRecord kKilogramPerCubicMetre{'D', "Quilograma/Metro cúbico (kg/m³)", 1, 6, {}};
const UnitRecord kMercury{'D', "weight de mercúrio (Hg)", 13595.1L, 5, {}};
const UnitRecord kWater{'D', "weight de água (H₂O)", 1000, 4, {}};

TEST(WeightPath, TellsWhatAVolumeWeighsAndWhatAWeightFills) {
  // 1 m³ of mercury weighs 13,595.1 kg; 1 kg of it fills 1/13595.1 = 7.35559E-05 m³.
  const auto texts = ConvertSelection(&kMercury, &kKilogramPerCubicMetre, "1", kUs);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->path, ConversionPath::kWeight);
  // The smaller digit count, mercury's 5, applies. It uses up all the digits of 13595.1 before the
  // decimals, and the decimal mark stays at the end: "13,595.".
  EXPECT_EQ(texts->explanation,
            "weight de mercúrio (Hg) is 13,595. Quilograma/Metro cúbico (kg/m³).");
  EXPECT_EQ(texts->result,
            "1 Metro cúbico de mercúrio (Hg) is 13,595. Quilograma.\n"
            "1 Quilograma de mercúrio (Hg) is 7.3556E-05 Metro cúbico.");
  EXPECT_EQ(texts->resultText, "13,595.");
}

TEST(WeightPath, TheWeightUnitMayBeTheTarget) {
  // Swapping the units keeps the sentence about the substance the same. The explanation is for one
  // unit, 1,000., while the copied text includes the typed amount: 2 × 1000 = 2,000. at water's
  // four digits.
  const auto texts = ConvertSelection(&kKilogramPerCubicMetre, &kWater, "2", kUs);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->explanation, "weight de água (H₂O) is 1,000. Quilograma/Metro cúbico (kg/m³).");
  EXPECT_EQ(texts->resultText, "2,000.");
}

TEST(WeightPath, TwoWeightUnitsCompareWithoutAResult) {
  const auto texts = ConvertSelection(&kMercury, &kWater, "1", kUs);
  ASSERT_TRUE(texts);
  // The ratio is 13595.1 / 1000 = 13.5951, rounded to the four digits of water as 13.60. With no
  // unit of weight and volume on either side there is no amount to state, so the result is a
  // single blank and not an empty string.
  EXPECT_EQ(texts->explanation, "weight de mercúrio (Hg) is 13.60 times weight de água (H₂O).");
  EXPECT_EQ(texts->result, " ");
  EXPECT_EQ(texts->resultText, "");
}

TEST(WeightPath, AnUnreadableValueGivesABlankResult) {
  // This path answers unreadable input with one blank, where the general and temperature paths
  // write "Unable to convert...".
  const auto texts = ConvertSelection(&kMercury, &kKilogramPerCubicMetre, "x", kUs);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->result, " ");
  EXPECT_EQ(texts->resultText, "");
}

// The units are held by value, so each row can spell out its own records in place.
struct PathCase {
  const char* rowName;
  UnitRecord source;
  UnitRecord target;
  ConversionPath path;
};

class PathForTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathForTest, ChoosesByCategoryAndName) {
  EXPECT_EQ(PathFor(GetParam().source, GetParam().target), GetParam().path);
}

// Factor and digits are the same in all rows because only category and name matter here. The word
// "weight" counts only in category D, as "weightless" in category L shows, and only in lower case,
// as "Weight x" shows.
INSTANTIATE_TEST_SUITE_P(Paths, PathForTest,
                         testing::Values(PathCase{"TemperatureTarget",
                                                  {'T', "Graus Celsius", 1, 6, {}},
                                                  {'T', "Kelvin", 1, 6, {}},
                                                  ConversionPath::kTemperature},
                                         PathCase{"DensitySourceWithWeight",
                                                  {'D', "weight x", 1, 6, {}},
                                                  {'D', "a/b", 1, 6, {}},
                                                  ConversionPath::kWeight},
                                         PathCase{"AnyTargetWithWeight",
                                                  {'D', "a/b", 1, 6, {}},
                                                  {'D', "weight x", 1, 6, {}},
                                                  ConversionPath::kWeight},
                                         PathCase{"WeightOutsideDensityIsGeneral",
                                                  {'L', "weightless", 1, 6, {}},
                                                  {'L', "b", 1, 6, {}},
                                                  ConversionPath::kGeneral},
                                         PathCase{"WeightSearchHeedsCase",
                                                  {'D', "Weight x", 1, 6, {}},
                                                  {'D', "a/b", 1, 6, {}},
                                                  ConversionPath::kGeneral}),
                         numora::test::CaseName());

using S = TemperatureScale;

// x is read on the scale from, and expected is on the scale to. The explanation must match to the
// letter, degree signs included.
struct ScaleCase {
  const char* rowName;
  S from;
  Real x;
  S to;
  Real expected;
  const char* explanation;
};

class ConvertScaleTest : public testing::TestWithParam<ScaleCase> {};

// The constants in the explanation are rounded for display and cannot stand in for the
// calculation: 5/9 × 32 + 255.37 gives about 273.148, far outside the tolerance of 1e-12 around
// 273.15. The casts are there because EXPECT_NEAR compares doubles.
TEST_P(ConvertScaleTest, AppliesTheFormula) {
  const ScaleCase& c = GetParam();
  std::string explanation;
  EXPECT_NEAR(static_cast<double>(ConvertScale(c.from, c.x, c.to, &explanation)),
              static_cast<double>(c.expected), 1e-12);
  EXPECT_EQ(explanation, c.explanation);
}

// Expected values are fixed points of the scales: water freezes at 0 °C, 32 °F, 273.15 K and
// 491.67 °R and boils at 100 °C, 212 °F and 671.67 °R; absolute zero is 0 K, -459.67 °F.
INSTANTIATE_TEST_SUITE_P(
    Scales, ConvertScaleTest,
    testing::Values(
        ScaleCase{"CelsiusToFahrenheit", S::kCelsius, 100, S::kFahrenheit, 212,
                  "9/5 × °C + 32 = °F"},
        ScaleCase{"CelsiusToKelvin", S::kCelsius, 0, S::kKelvin, 273.15L, "°C + 273.15 = °K"},
        ScaleCase{"CelsiusToRankine", S::kCelsius, 100, S::kRankine, 671.67L,
                  "9/5 × °C + 491.67 = °R"},
        ScaleCase{"FahrenheitToCelsius", S::kFahrenheit, 212, S::kCelsius, 100,
                  "5/9 × (°F - 32) = °C"},
        ScaleCase{"FahrenheitToKelvin", S::kFahrenheit, 32, S::kKelvin, 273.15L,
                  "5/9 × °F + 255.37 = °K"},
        ScaleCase{"AbsoluteZeroFahrenheitToKelvin", S::kFahrenheit, -459.67L, S::kKelvin, 0,
                  "5/9 × °F + 255.37 = °K"},
        ScaleCase{"FahrenheitToRankine", S::kFahrenheit, 0, S::kRankine, 459.67L,
                  "°F + 459.67 = °R"},
        ScaleCase{"KelvinToCelsius", S::kKelvin, 0, S::kCelsius, -273.15L, "°K - 273.15 = °C"},
        ScaleCase{"KelvinToFahrenheit", S::kKelvin, 273.15L, S::kFahrenheit, 32,
                  "9/5 × (°K - 255.37) = °F"},
        ScaleCase{"AbsoluteZeroKelvinToFahrenheit", S::kKelvin, 0, S::kFahrenheit, -459.67L,
                  "9/5 × (°K - 255.37) = °F"},
        ScaleCase{"KelvinToRankine", S::kKelvin, 100, S::kRankine, 180, "9/5 × °K = °R"},
        ScaleCase{"RankineToCelsius", S::kRankine, 671.67L, S::kCelsius, 100,
                  "5/9 × (°R - 491.67) = °C"},
        ScaleCase{"RankineToFahrenheit", S::kRankine, 459.67L, S::kFahrenheit, 0,
                  "°R - 459.67 = °F"},
        ScaleCase{"RankineToKelvin", S::kRankine, 180, S::kKelvin, 100, "5/9 × °R = °K"},
        ScaleCase{"SameScale", S::kCelsius, 37, S::kCelsius, 37, "No Conversion..."},
        ScaleCase{"NoScale", S::kNone, 37, S::kKelvin, 37, "No Conversion..."}),
    numora::test::CaseName());

TEST(TemperatureScaleOf, FindsTheWordAnywhereAndRanksThem) {
  EXPECT_EQ(TemperatureScaleOf("Graus Celsius (°C)"), S::kCelsius);
  EXPECT_EQ(TemperatureScaleOf("kelvin"), S::kKelvin);
  EXPECT_EQ(TemperatureScaleOf("Graus Rankine (°R)"), S::kRankine);
  // Two words in one name are settled by a fixed rank, not by position: Fahrenheit wins here as
  // the first word, and Rankine wins over Kelvin below as the second. "Rankin" without its last
  // letter is enough.
  EXPECT_EQ(TemperatureScaleOf("Fahrenheit ou Celsius"), S::kFahrenheit);
  EXPECT_EQ(TemperatureScaleOf("Kelvin e Rankin"), S::kRankine);
  EXPECT_EQ(TemperatureScaleOf("Réaumur"), S::kNone);
}

// The scale is found from the word in the name. The size of 1 in both records plays no part, since
// a plain ratio would turn 100 into 100 and not 212.
const UnitRecord kCelsius{'T', "Graus Celsius (°C)", 1, 6, {}};
const UnitRecord kFahrenheit{'T', "Graus Fahrenheit (°F)", 1, 6, {}};

TEST(TemperaturePath, ShowsTheFormulaAndBothDirections) {
  const auto texts = ConvertSelection(&kCelsius, &kFahrenheit, "100", kUs);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->path, ConversionPath::kTemperature);
  EXPECT_EQ(texts->explanation, "9/5 × °C + 32 = °F");
  // The second line reads the same typed 100 as Fahrenheit: 5/9 × (100 - 32) = 37.7778. Unlike the
  // other paths, this one adds no padding, so 212 has neither trailing zeros nor a decimal mark.
  EXPECT_EQ(texts->result, "100 °C = 212 °F\n100 °F = 37.7778 °C");
  EXPECT_EQ(texts->resultText, "212");
}

// The copied temperature carries the user's decimal separator, so that the calculator's paste
// reads it as the same value under pt_BR too (where "100.123" would be a grouped 100123).
TEST(TemperaturePath, TheCopyReadsBackInTheCalculator) {
  const Separators brazil{".", ","};
  // 5/9 × (212.2216 - 32) = 100.12311, which six digits cut to 100.123. The comma is the decimal
  // mark both in what is typed and in what is copied.
  const auto texts = ConvertSelection(&kFahrenheit, &kCelsius, "212,2216", brazil);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->resultText, "100,123");
  const auto pasted = numora::ParseClipboardNumber(texts->resultText, {'.', ',', "R$"});
  ASSERT_TRUE(pasted);
  EXPECT_EQ(*pasted, 100.123L);
  EXPECT_EQ(ConvertSelection(&kCelsius, &kFahrenheit, "37", kUs)->resultText, "98.6");
}

TEST(TemperaturePath, AnEmptyFieldShowsZeroWithTheSeparator) {
  const auto texts = ConvertSelection(&kCelsius, &kFahrenheit, "", Separators{".", ","});
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->result, "0,0 °C = 32 °F\n0,0 °F = -17.7778 °C");
}

TEST(TemperaturePath, SameScalePassesTheValue) {
  const auto texts = ConvertSelection(&kCelsius, &kCelsius, "37.5", kUs);
  EXPECT_EQ(texts->explanation, "No Conversion...");
  EXPECT_EQ(texts->result, "37.5 °C = 37.5 °C\n37.5 °C = 37.5 °C");
}

TEST(TemperaturePath, AUnitWithoutScaleWordShowsAQuestionMark) {
  const UnitRecord unnamed{'T', "Réaumur", 1, 6, {}};
  const auto texts = ConvertSelection(&unnamed, &kCelsius, "10", kUs);
  // Without a known scale the number passes through unchanged in both directions, and "?" takes
  // the place of the scale's letter.
  EXPECT_EQ(texts->result, "10 °? = 10 °C\n10 °C = 10 °?");
}

// A value colder than absolute zero on its own scale is no temperature: its line says so in
// place of a number, and nothing is left to copy when the converted line is that one.
TEST(TemperaturePath, BelowAbsoluteZeroIsSaidInsteadOfANumber) {
  const UnitRecord kelvin{'T', "Kelvin (K)", 1, 6, {}};
  struct Case {
    const UnitRecord* from;
    const UnitRecord* to;
    const char* value;
    const char* result;
    const char* copied;
  };
  // Each line checks the typed number against the limit of the scale it starts from. -300 is
  // allowed in Fahrenheit, whose limit is -459.67, but not in Celsius. The limit itself is still a
  // temperature, so -273.15 °C gives 0 °K. Equal scales do not skip the check, as the last row
  // shows.
  const Case cases[] = {
      {&kCelsius, &kFahrenheit, "-500",
       "-500 °C: Abaixo do zero absoluto\n-500 °F: Abaixo do zero absoluto", ""},
      {&kFahrenheit, &kCelsius, "-300", "-300 °F = -184.444 °C\n-300 °C: Abaixo do zero absoluto",
       "-184.444"},
      {&kCelsius, &kelvin, "-273.15", "-273.15 °C = 0 °K\n-273.15 °K: Abaixo do zero absoluto",
       "0"},
      {&kelvin, &kelvin, "-0.001",
       "-0.001 °K: Abaixo do zero absoluto\n-0.001 °K: Abaixo do zero absoluto", ""},
  };
  for (const Case& c : cases) {
    const auto texts = ConvertSelection(c.from, c.to, c.value, kUs);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->result, c.result);
    // The copy depends on the first line alone: the second and third rows keep their number
    // although their second line has none.
    EXPECT_EQ(texts->resultText, c.copied) << c.result;
  }
}

TEST(TemperaturePath, AnUnreadableValue) {
  // The formula depends on the scales and not on the value, so it is still shown when the value
  // cannot be read.
  const auto texts = ConvertSelection(&kCelsius, &kFahrenheit, "1 2", kUs);
  EXPECT_EQ(texts->explanation, "9/5 × °C + 32 = °F");
  EXPECT_EQ(texts->result, "Unable to convert...");
  EXPECT_EQ(texts->resultText, "");
}

}  // namespace
}  // namespace mezura
