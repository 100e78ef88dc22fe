// Converting a value between two units: reading the typed value, writing numbers with a
// count of significant digits and the user's separators, the temperature scales, and the
// three conversion paths (general factor, weight of a substance, temperature).
#pragma once

#include "base/language.h"

#include <optional>
#include <string>
#include <string_view>

#include "converter/core/unit_table.h"

namespace mezura {

// The user's thousands and decimal separators, one character each (UTF-8).
struct Separators {
  std::string thousands = ",";
  std::string decimal = ".";
};

inline constexpr size_t kValueFieldCharacters = 38;    // what is read of the value field
inline constexpr size_t kParseRefusedCharacters = 40;  // the parser refuses this many or more
inline constexpr size_t kValueTextCharacters = 29;     // the value as the factor paths show it
inline constexpr size_t kTemperatureValueTextCharacters = 19;
inline constexpr size_t kResultTextCharacters = 19;  // what the copy button copies
inline constexpr int kMaxDisplayDigits = 9;
inline constexpr Real kValueLimit = 9.99E99L;

// The converter's texts; the % sequences are C format directives.
inline constexpr const char* kExplainGeneral =
    numora::TrLater("Multiplique %s por %s para converter para %s.");
inline constexpr const char* kResultGeneral = numora::TrLater("%s %s is %s %s.\n%s %s is %s %s.");
inline constexpr const char* kExplainWeight = numora::TrLater("%s is %s%s%s.");
inline constexpr const char* kWeightJoinerTimes = numora::TrLater(" times ");
inline constexpr char kWeightJoinerBlank[] = " ";
inline constexpr const char* kResultWeight =
    numora::TrLater("%s %s %s is %s %s.\n%s %s %s is %s %s.");
inline constexpr const char* kWeightMarker = numora::TrLater("weight");
inline constexpr char kRatioSplitter[] = "/";
// The temperature result is two of these lines, there and back; a value colder than absolute
// zero gets the second kind instead.
inline constexpr char kTemperatureLine[] = "%s °%c = %Lg °%c";
inline constexpr const char* kTemperatureLineBelowZero =
    numora::TrLater("%s °%c: Abaixo do zero absoluto");
inline constexpr char kResultTextTemperature[] = "%Lg";
inline constexpr const char* kNoConversion = numora::TrLater("No Conversion...");
inline constexpr const char* kUnableToConvert = numora::TrLater("Unable to convert...");
inline constexpr char kEmptyValueText[] = "0%c0";
inline constexpr char kNumberFormat[] = "%.*LG";
inline constexpr char kNumberParts[] = "%s%c%s%s";

// A C format text with its one "%c" filled by a separator of one or more bytes.
std::string FillSeparator(const char* format, std::string_view separator);

// Reads a typed number: digits, signs and E are kept, the thousands separator is dropped,
// the decimal separator becomes a point, anything else fails; read as strtold reads it
// and refused at or beyond ±9.99E99. On failure value is 0.
bool ParseUserNumber(std::string_view text, const Separators& separators, Real& value);

// ParseUserNumber on at most the first 38 characters of the value field.
bool ReadValueField(std::string_view fieldText, const Separators& separators, Real& value);

// x with exactly `digits` (2..15) significant digits, grouped integer part, the decimal
// separator always written, and C's exponent part when %G chooses one.
std::string FormatSignificant(Real x, int digits, const Separators& separators);

// The digits of an integer part in groups of three from the right; a sign stays in front.
// Parts of three digits or fewer, or of 20 characters or more, come back unchanged.
std::string GroupThousands(std::string_view integerPart, std::string_view separator);

enum class TemperatureScale : char {
  kNone = 0,
  kCelsius = 'C',
  kFahrenheit = 'F',
  kKelvin = 'K',
  kRankine = 'R',
};

// The scale named anywhere in the unit's name (any case); Rankine beats Kelvin, Kelvin
// beats Fahrenheit, Fahrenheit beats Celsius.
TemperatureScale TemperatureScaleOf(std::string_view name);

// True when x on the scale is colder than absolute zero (a unit without a scale never is).
bool BelowAbsoluteZero(TemperatureScale scale, Real x);

// x on the scale `from` expressed on the scale `to`; the explanation, when asked for, is
// the formula used or "No Conversion..." (then x comes back unchanged).
Real ConvertScale(TemperatureScale from, Real x, TemperatureScale to,
                  std::string* explanation = nullptr);

enum class ConversionPath { kGeneral, kWeight, kTemperature };
ConversionPath PathFor(const UnitRecord& source, const UnitRecord& target);

// What a conversion shows: the explanation line, the two-line result block, and the text
// the copy button copies (empty when there is nothing to copy).
struct ConversionTexts {
  ConversionPath path = ConversionPath::kGeneral;
  std::string explanation;
  std::string result;
  std::string resultText;
};

// Converts the value field's text from the source unit to the target unit. Without a
// source or a target nothing is computed (nullopt): the dialog keeps what it shows.
std::optional<ConversionTexts> ConvertSelection(const UnitRecord* source, const UnitRecord* target,
                                                std::string_view fieldText,
                                                const Separators& separators);

}  // namespace mezura
