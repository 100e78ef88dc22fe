// The data file that ships with the converter: every unit loads and converts, and the
// common conversions give the published values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "converter/core/conversion.h"
#include "converter/core/headless.h"
#include "converter/core/unit_table.h"
#include "converter/core/utf8_text.h"
#include "tests/support/case_name.h"

namespace mezura {
namespace {

// Loads the shipped unit table with the converter's own loader and tests it as users would meet
// it. The fixture tests share one table, filled once before they run and only read afterwards.
// They check the records, the categories and the archaic switch, then convert units there and back
// by feeding the first result text in as new input. The published values go through the headless
// command line instead, which loads the file itself, and are looked up in its printed output.
const std::string kShippedData = MEZURA_SHIPPED_DATA;
const Separators kUs{",", "."};

class ShippedData : public testing::Test {
 protected:
  // The default filter must let archaic units in, because a later test measures the modern table
  // against this one.
  static void SetUpTestSuite() { ASSERT_TRUE(LoadUnits(kShippedData, UnitFilter{}, units_)); }
  static UnitTable units_;
};
UnitTable ShippedData::units_;

TEST_F(ShippedData, EveryUnitIsWellFormed) {
  EXPECT_GE(units_.size(), 300u);
  std::set<std::string> names;
  for (size_t i = 0; i < units_.size(); ++i) {
    const UnitRecord& unit = units_[i];
    SCOPED_TRACE(unit.name);
    // W is accepted by its letter because it may have no entry among the named categories.
    EXPECT_TRUE(CategoryNameOf(unit.category) != nullptr || unit.category == 'W');
    // The comparison with 0 rejects zero and negative factors, and isfinite rejects infinity and
    // NaN.
    EXPECT_TRUE(std::isfinite(unit.factor) && unit.factor > 0);
    EXPECT_GE(unit.digits, 2);
    // The limit counts characters, not bytes, so the accented letters of "Légua de sesmaria" count
    // once each.
    EXPECT_LE(CharacterCount(unit.name), kMaxFieldCharacters);
    // insert reports false in second when the name is already in the set. Names are folded first,
    // so two units that differ just in case count as duplicates.
    EXPECT_TRUE(names.insert(FoldCase(unit.name)).second) << "twice";
  }
}

TEST_F(ShippedData, CoversEveryNamedCategory) {
  std::map<char, int> perCategory;
  for (size_t i = 0; i < units_.size(); ++i) ++perCategory[units_[i].category];
  for (const Category& category : kNamedCategories) {
    // Indexing the map with an absent letter creates a 0, so an empty category fails here under
    // its own name. Temperature needs four units because four scales are expected below.
    EXPECT_GE(perCategory[category.letter], category.letter == 'T' ? 4 : 3) << category.name;
  }
  std::set<TemperatureScale> scales;
  int weights = 0;
  for (size_t i = 0; i < units_.size(); ++i) {
    // The scale is recognised from the unit's name, so renaming a temperature unit in the data can
    // break this check.
    if (units_[i].category == 'T') scales.insert(TemperatureScaleOf(units_[i].name));
    // rfind from position 0 can match only at the start, which makes it a prefix test, and the
    // bool adds 0 or 1 to the count.
    weights += units_[i].category == 'D' && units_[i].name.rfind("weight", 0) == 0;
  }
  EXPECT_EQ(scales,
            (std::set<TemperatureScale>{TemperatureScale::kCelsius, TemperatureScale::kFahrenheit,
                                        TemperatureScale::kKelvin, TemperatureScale::kRankine}));
  EXPECT_GE(weights, 10);
}

TEST_F(ShippedData, ArchaicUnitsLoadOnlyWhenSwitchedOn) {
  UnitTable modern;
  ASSERT_TRUE(LoadUnits(kShippedData, UnitFilter{kCategoryLetters, false}, modern));
  std::set<std::string> modernNames;
  // Names go in without case folding, so the list below must use the data's exact spelling.
  for (size_t i = 0; i < modern.size(); ++i) modernNames.insert(modern[i].name);
  for (const char* archaic : {"Braça", "Légua de sesmaria", "Alqueire paulista", "Arroba antiga",
                              "Vara", "Palmo", "Quintal antigo"}) {
    EXPECT_EQ(modernNames.count(archaic), 0u) << archaic;
  }
  // The loop shows that the named units are absent from the modern table; this difference shows
  // that the full table holds at least thirty more entries.
  EXPECT_GE(units_.size() - modern.size(), 30u);
}

// The two numbers of a factor path's result block: the value converted, and converted back.
std::pair<Real, Real> ResultNumbers(const std::string& result) {
  std::vector<Real> numbers;
  for (size_t at = result.find(" is "); at != std::string::npos; at = result.find(" is ", at + 1)) {
    // The match begins at the blank before "is", so the number starts four characters on and runs
    // to the next blank: " is 1,852.00 m" yields "1,852.00".
    std::string number = result.substr(at + 4, result.find(' ', at + 4) - at - 4);
    // strtold stops at a comma and would read 1,852.00 as 1.
    std::erase(number, ',');
    numbers.push_back(std::strtold(number.c_str(), nullptr));
  }
  // A block without exactly two numbers gives a pair of zeros, whose product misses 1 by more than
  // the tolerances used below, so the caller's check fails.
  return numbers.size() == 2 ? std::pair{numbers[0], numbers[1]} : std::pair<Real, Real>{0, 0};
}

// Converting one unit to the first unit of its category and back gives the input within the
// digits shown.
TEST_F(ShippedData, EveryUnitConvertsBothWays) {
  std::map<char, const UnitRecord*> first;
  // emplace does not replace an existing entry, so the first unit of each category stays as its
  // reference. The pointers stay valid because the table no longer changes.
  for (size_t i = 0; i < units_.size(); ++i) first.emplace(units_[i].category, &units_[i]);
  for (size_t i = 0; i < units_.size(); ++i) {
    const UnitRecord& unit = units_[i];
    const UnitRecord& other = *first[unit.category];
    SCOPED_TRACE(unit.name);
    const auto there = ConvertSelection(&unit, &other, "1", kUs);
    ASSERT_TRUE(there);
    const int digits = std::clamp<int>(std::min(unit.digits, other.digits), 2, 9);
    // With six digits this is 1.5e-5. One rounding to six digits moves a value by at most 5e-6 of
    // its size, so the two roundings of a round trip fit inside.
    const Real tolerance = 1.5L * std::pow(10.0L, 1 - digits);
    // The shown text goes back in as typed input, with any thousands separators, so the writer and
    // the reader have to agree.
    const auto back = ConvertSelection(&other, &unit, there->resultText, kUs);
    Real value = 0;
    if (there->path == ConversionPath::kTemperature) {
      // The temperature result keeps six significant digits of the value in between.
      Real between = 0;
      ASSERT_TRUE(ParseUserNumber(there->resultText, kUs, between));
      ASSERT_TRUE(ParseUserNumber(back->resultText, kUs, value));
      // Temperature scales have offsets, so the rounding error grows with the value in between and
      // not with the 1 expected at the end. For 1 °C shown as 274.150 K the allowance is about
      // 0.0055.
      EXPECT_NEAR(static_cast<double>(value), 1.0,
                  2e-5 * std::max(1.0, std::fabs(static_cast<double>(between))));
    } else if (there->path == ConversionPath::kGeneral) {
      ASSERT_TRUE(ParseUserNumber(back->resultText, kUs, value)) << back->resultText;
      EXPECT_NEAR(static_cast<double>(value), 1.0, static_cast<double>(tolerance));
      const auto [converted, convertedBack] = ResultNumbers(there->result);
      // For an input of 1 the two numbers are reciprocals, such as 1.60934 and 0.621371, whose
      // product is about 0.999997. Both are rounded, hence twice the tolerance.
      EXPECT_NEAR(static_cast<double>(converted * convertedBack), 1.0,
                  static_cast<double>(2 * tolerance));
    } else {
      // On this path the text converted back is not read; the product of the block's two numbers
      // carries the check alone.
      const auto [mass, volume] = ResultNumbers(there->result);
      EXPECT_NEAR(static_cast<double>(mass * volume), 1.0, static_cast<double>(2 * tolerance));
    }
  }
}

// The expected value is text, so a row also pins down trailing zeros, grouping and exponent form:
// 15.0000 is not the same as 15.
struct PublishedCase {
  const char* rowName;
  const char* value;
  const char* from;
  const char* to;
  const char* expected;  // the converted value as the result line shows it
};

class PublishedConversion : public testing::TestWithParam<PublishedCase> {};

// Expected values from the exact definitions (NIST SP 811, appendix B), rounded to the
// digits shown.
TEST_P(PublishedConversion, MatchesTheTables) {
  const PublishedCase& c = GetParam();
  std::ostringstream out, err;
  ASSERT_EQ(RunHeadless({"--convert", c.value, c.from, c.to}, kShippedData, out, err), 0)
      << err.str();
  const std::string result = out.str();
  // The result is on the second line of the output, so the search starts just after the first line
  // break.
  const size_t line = result.find('\n') + 1;
  const std::string first = result.substr(line, result.find('\n', line) - line);
  // The words before and the blank after the number keep a shorter one from matching inside a
  // longer one: 1.6093 would not be found in 1.60934.
  EXPECT_NE(first.find(std::string(" is ") + c.expected + " "), std::string::npos) << first;
}

// Results carry six significant digits: a mile is 1.609344 km and shows as 1.60934, and a long ton
// of 1016.0469 kg shows as 1,016.05. Near-identical symbols must reach different units, as gal and
// gal imp do. The rows with Alqueire paulista and Légua de sesmaria pass no switch, so a headless
// run has to load archaic units by itself.
INSTANTIATE_TEST_SUITE_P(
    Shipped, PublishedConversion,
    testing::Values(
        PublishedCase{"MileToKilometre", "1", "mi", "km", "1.60934"},
        PublishedCase{"InchToCentimetre", "1", "in", "cm", "2.54000"},
        PublishedCase{"NauticalMileToMetre", "1", "NM", "m", "1,852.00"},
        PublishedCase{"SurveyFootToMetre", "1", "ft EUA", "m", "0.304801"},
        PublishedCase{"LightYearToKilometre", "1", "ly", "km", "9.46073E+12"},
        PublishedCase{"AcreToSquareMetre", "1", "acre", "m2", "4,046.86"},
        PublishedCase{"HectareToAcre", "1", "ha", "acre", "2.47105"},
        PublishedCase{"GallonToLitre", "1", "gal", "L", "3.78541"},
        PublishedCase{"ImperialGallonToLitre", "1", "gal imp", "L", "4.54609"},
        PublishedCase{"BarrelToLitre", "1", "bbl", "L", "158.987"},
        PublishedCase{"CubicFootToLitre", "1", "ft3", "L", "28.3168"},
        PublishedCase{"PoundToKilogram", "1", "lb", "kg", "0.453592"},
        PublishedCase{"OunceToGram", "1", "oz", "g", "28.3495"},
        PublishedCase{"TroyOunceToGram", "1", "oz t", "g", "31.1035"},
        PublishedCase{"TonneToPound", "1", "ton", "lb", "2,204.62"},
        PublishedCase{"ShortTonToKilogram", "1", "sh tn", "kg", "907.185"},
        PublishedCase{"LongTonToKilogram", "1", "LT", "kg", "1,016.05"},
        PublishedCase{"ArrobaToKilogram", "1", "@", "kg", "15.0000"},
        PublishedCase{"AtmosphereToPsi", "1", "atm", "psi", "14.6959"},
        PublishedCase{"AtmosphereToMillimetreOfMercury", "1", "atm", "mmHg", "760.000"},
        PublishedCase{"BarToPsi", "1", "bar", "psi", "14.5038"},
        PublishedCase{"InchOfMercuryToHectopascal", "1", "inHg", "hPa", "33.8639"},
        PublishedCase{"TechnicalAtmosphereToKilopascal", "1", "kgf/cm2", "kPa", "98.0665"},
        PublishedCase{"CalorieToJoule", "1", "cal", "J", "4.18400"},
        PublishedCase{"InternationalCalorieToJoule", "1", "cal IT", "J", "4.18680"},
        PublishedCase{"BtuToJoule", "1", "BTU", "J", "1,055.06"},
        PublishedCase{"KilowattHourToBtu", "1", "kWh", "BTU", "3,412.14"},
        PublishedCase{"ElectronvoltToJoule", "1", "eV", "J", "1.60218E-19"},
        PublishedCase{"FootPoundForceToJoule", "1", "ft·lbf", "J", "1.35582"},
        PublishedCase{"HorsepowerToWatt", "1", "hp", "W", "745.700"},
        PublishedCase{"MetricHorsepowerToWatt", "1", "cv", "W", "735.499"},
        PublishedCase{"TonOfRefrigerationToKilowatt", "1", "TR", "kW", "3.51685"},
        PublishedCase{"KnotToKilometrePerHour", "1", "kn", "km/h", "1.85200"},
        PublishedCase{"MilePerHourToMetrePerSecond", "1", "mph", "m/s", "0.447040"},
        PublishedCase{"GallonPerMinuteToLitrePerSecond", "1", "gpm", "L/s", "0.0630902"},
        PublishedCase{"CubicFootPerSecondToCubicMetrePerHour", "1", "cfs", "m3/h", "101.941"},
        PublishedCase{"PoundPerCubicFootToKilogramPerCubicMetre", "1", "lb/ft3", "kg/m3",
                      "16.0185"},
        PublishedCase{"CentipoiseToPascalSecond", "1", "cP", "Pa·s", "0.00100000"},
        PublishedCase{"StandardGravityToFootPerSecondSquared", "1", "gn", "ft/s2", "32.1740"},
        PublishedCase{"MilligramPerDecilitreToMilligramPerLitre", "1", "mg/dL", "mg/L", "10.0000"},
        PublishedCase{"PoundForceToNewton", "1", "lbf", "N", "4.44822"},
        PublishedCase{"KilogramForceToNewton", "1", "kgf", "N", "9.80665"},
        PublishedCase{"FootcandleToLux", "1", "fc", "lx", "10.7639"},
        PublishedCase{"JulianYearToDay", "1", "a", "d", "365.250"},
        PublishedCase{"StatampereToAmpere", "1", "statA", "A", "3.33564E-10"},
        PublishedCase{"AlqueirePaulistaToHectare", "1", "Alqueire paulista", "ha", "2.42000"},
        PublishedCase{"LeagueToKilometre", "1", "Légua de sesmaria", "km", "6.60000"},
        PublishedCase{"BracaToMetre", "1", "braça", "m", "2.20000"}),
    numora::test::CaseName());

// This has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one.
// On failure both streams are printed, so the problems found appear in the test log.
TEST(ShippedDataCheck, ReportsNoProblem) {
  std::ostringstream out, err;
  EXPECT_EQ(RunHeadless({"--check"}, kShippedData, out, err), 0) << out.str() << err.str();
}

}  // namespace
}  // namespace mezura
