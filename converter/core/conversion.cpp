#include "converter/core/conversion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/c_locale.h"
#include "converter/core/utf8_text.h"

namespace mezura {
namespace {

// snprintf into a string, in the C conventions whatever the process locale is.
template <typename... Args>
std::string FormatText(const char* format, Args... args) {
  // The first call only measures. A length of 0 or a negative error code gives an empty string, so
  // the cast to size_t below cannot wrap.
  const int length = numora::FormatC(nullptr, 0, format, args...);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length), '\0');
  // The size is one more than the text's because the formatter also writes a terminating zero,
  // which lands on the string's own terminator.
  numora::FormatC(text.data(), text.size() + 1, format, args...);
  return text;
}

// The scales' zero points: 0 °C in kelvin and in rankine, and 0 °F in rankine.
constexpr Real kCelsiusZero = 273.15L;
constexpr Real kCelsiusZeroRankine = 491.67L;
constexpr Real kFahrenheitZeroRankine = 459.67L;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int DigitCount(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), IsDigit));
}

// The significant digits %G wrote: the integer part's digits, except that a lone 0 (or no
// digit) counts as none and then the fraction's leading zeros do not count either.
int SignificantDigitCount(std::string_view integerPart, std::string_view fraction) {
  int count = DigitCount(integerPart);
  // The digit count catches "0", "-0" and an empty part; atoi then tells a lone 0 from a lone 7,
  // which does count.
  const bool zeroInteger = count <= 1 && std::atoi(std::string(integerPart).c_str()) == 0;
  if (zeroInteger) {
    count = 0;
    // For "0" and "05" this leaves "5", one significant digit. When the fraction is all zeros the
    // search gives npos, and min turns that into removing the whole fraction, so the value 0 has
    // no significant digits.
    fraction.remove_prefix(std::min(fraction.find_first_not_of('0'), fraction.size()));
  }
  return count + static_cast<int>(fraction.size());
}

// The value as the result lines show it: the field's own text, or "0" with the decimal
// separator and "0" when the field is empty.
std::string ValueText(std::string_view fieldText, size_t maxCharacters,
                      const Separators& separators) {
  // With "," as decimal separator an empty field shows as "0,0".
  if (fieldText.empty()) return FillSeparator(kEmptyValueText, separators.decimal);
  return std::string(CutCharacters(fieldText, maxCharacters));
}

std::string ResultTextOf(const std::string& written) {
  return std::string(CutCharacters(written, kResultTextCharacters));
}

// The display digits of a conversion: the smaller count of the two units, at most 9 (the
// number writer raises anything below 2).
int DisplayDigits(const UnitRecord& a, const UnitRecord& b) {
  return std::min<int>(std::min(a.digits, b.digits), kMaxDisplayDigits);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A unit name without its closing symbol in parentheses, and without the blank before it.
std::string WithoutSymbol(const std::string& name) {
  const size_t open = name.rfind(" (");
  if (open == std::string::npos || name.empty() || name.back() != ')') return name;
  return name.substr(0, open);
}

std::string TrimmedLeft(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return std::string(text);
}

ConversionTexts ConvertGeneral(const UnitRecord& source, const UnitRecord& target,
                               std::string_view fieldText, const Separators& separators) {
  ConversionTexts texts;
  texts.path = ConversionPath::kGeneral;
  const int digits = DisplayDigits(source, target);
  const Real factor = source.factor / target.factor;
  texts.explanation =
      FormatText(numora::Tr(kExplainGeneral), source.name.c_str(),
                 FormatSignificant(factor, digits, separators).c_str(), target.name.c_str());
  Real value;
  if (!ReadValueField(fieldText, separators, value)) {
    texts.result = numora::Tr(kUnableToConvert);
    return texts;
  }
  const std::string valueText = ValueText(fieldText, kValueTextCharacters, separators);
  const std::string converted =
      FormatSignificant(source.factor * value / target.factor, digits, separators);
  const std::string back =
      FormatSignificant(target.factor * value / source.factor, digits, separators);
  texts.result = FormatText(numora::Tr(kResultGeneral), valueText.c_str(), source.name.c_str(),
                            converted.c_str(), target.name.c_str(), valueText.c_str(),
                            target.name.c_str(), back.c_str(), source.name.c_str());
  texts.resultText = ResultTextOf(converted);
  return texts;
}

// Densities against the weight of a substance: W is the unit whose name carries "weight"
// (the density of that substance), O the ratio unit "numerator/denominator".
ConversionTexts ConvertWeight(const UnitRecord& source, const UnitRecord& target,
                              std::string_view fieldText, const Separators& separators) {
  ConversionTexts texts;
  texts.path = ConversionPath::kWeight;
  const bool targetIsWeight = Contains(SourceNameOf(target), kWeightMarker) &&
                              !Contains(SourceNameOf(source), kWeightMarker);
  const UnitRecord& weight = targetIsWeight ? target : source;
  const UnitRecord& other = targetIsWeight ? source : target;
  const int digits = DisplayDigits(weight, other);
  const bool ratio = Contains(other.name, kRatioSplitter);
  texts.explanation =
      FormatText(numora::Tr(kExplainWeight), weight.name.c_str(),
                 FormatSignificant(weight.factor / other.factor, digits, separators).c_str(),
                 ratio ? kWeightJoinerBlank : numora::Tr(kWeightJoinerTimes), other.name.c_str());
  Real value;
  if (!ReadValueField(fieldText, separators, value) || !ratio) {
    texts.result = kWeightJoinerBlank;
    return texts;
  }
  // The ratio's words without its symbol: "Quilograma/Litro (kg/L)" gives Quilograma and Litro.
  const std::string ratioWords = WithoutSymbol(other.name);
  const size_t split = ratioWords.find(kRatioSplitter);
  const std::string numerator = ratioWords.substr(0, split);
  const std::string denominator = ratioWords.substr(split + 1);
  // The substance: the weight unit's shown name after its first word ("weight" as the
  // language says it) and the blank.
  const size_t firstWord = std::min(weight.name.find(' '), weight.name.size());
  const std::string substance = TrimmedLeft(std::string_view(weight.name).substr(firstWord));
  const std::string valueText = ValueText(fieldText, kValueTextCharacters, separators);
  const std::string mass =
      FormatSignificant(weight.factor * value / other.factor, digits, separators);
  const std::string volume =
      FormatSignificant(other.factor * value / weight.factor, digits, separators);
  texts.result =
      FormatText(numora::Tr(kResultWeight), valueText.c_str(), denominator.c_str(),
                 substance.c_str(), mass.c_str(), numerator.c_str(), valueText.c_str(),
                 numerator.c_str(), substance.c_str(), volume.c_str(), denominator.c_str());
  texts.resultText = ResultTextOf(mass);
  return texts;
}

// A unit without a scale word has no scale letter; '?' stands for it in the result.
char ScaleLetter(TemperatureScale scale) {
  // The enumerators are the letters' own character codes, so the cast yields the letter to print.
  return scale == TemperatureScale::kNone ? '?' : static_cast<char>(scale);
}

// "value °from = converted °to", or what the value is when it is no temperature at all.
std::string TemperatureLine(const std::string& valueText, Real value, TemperatureScale from,
                            TemperatureScale to) {
  if (BelowAbsoluteZero(from, value)) {
    return FormatText(numora::Tr(kTemperatureLineBelowZero), valueText.c_str(), ScaleLetter(from));
  }
  return FormatText(kTemperatureLine, valueText.c_str(), ScaleLetter(from),
                    ConvertScale(from, value, to), ScaleLetter(to));
}

ConversionTexts ConvertTemperature(const UnitRecord& source, const UnitRecord& target,
                                   std::string_view fieldText, const Separators& separators) {
  ConversionTexts texts;
  texts.path = ConversionPath::kTemperature;
  const TemperatureScale from = TemperatureScaleOf(SourceNameOf(source));
  const TemperatureScale to = TemperatureScaleOf(SourceNameOf(target));
  ConvertScale(from, 1, to, &texts.explanation);
  const std::string valueText = ValueText(fieldText, kTemperatureValueTextCharacters, separators);
  Real value;
  if (!ReadValueField(fieldText, separators, value)) {
    texts.result = numora::Tr(kUnableToConvert);
    return texts;
  }
  texts.result = TemperatureLine(valueText, value, from, to) + "\n" +
                 TemperatureLine(valueText, value, to, from);
  if (!BelowAbsoluteZero(from, value)) {
    // The copy carries the user's decimal separator, as the other results do: the calculator's
    // paste would read "100.123" as a grouped 100123 where "." groups the thousands.
    std::string copied = FormatText(kResultTextTemperature, ConvertScale(from, value, to));
    if (const size_t point = copied.find('.'); point != std::string::npos)
      copied.replace(point, 1, separators.decimal);
    texts.resultText = ResultTextOf(copied);
  }
  return texts;
}

}  // namespace

std::string FillSeparator(const char* format, std::string_view separator) {
  std::string text(format);
  // The separator is put in as text because C's %c writes a single byte and a UTF-8 separator may
  // have several. Only the first "%c" is replaced.
  const size_t at = text.find("%c");
  if (at != std::string::npos) text.replace(at, 2, separator);
  return text;
}

bool ParseUserNumber(std::string_view text, const Separators& separators, Real& value) {
  value = 0;
  if (CharacterCount(text) >= kParseRefusedCharacters) return false;
  std::string clean;
  // Steps by whole UTF-8 characters, so a separator of several bytes is compared in one piece.
  // With the default separators "1,234.5" becomes "1234.5". Only the kind of character is checked
  // here, not the order.
  for (size_t at = 0; at < text.size();) {
    const std::string_view character = text.substr(at, CharacterLength(text, at));
    at += character.size();
    const char c = character[0];
    if (character.size() == 1 && (IsDigit(c) || c == '-' || c == '+' || c == 'E' || c == 'e')) {
      // The thousands separator is tested before the decimal one, so if both are the same
      // character it is dropped.
      clean += c;
    } else if (character == separators.thousands) {
      continue;
    } else if (character == separators.decimal) {
      clean += '.';
    } else {
      return false;
    }
  }
  const Real read = numora::ReadRealC(clean.c_str());
  // Written as a negated range so that NaN, for which both comparisons are false, is refused too,
  // as is the infinity of an overflowing exponent.
  if (!(read < kValueLimit && read > -kValueLimit)) return false;
  value = read == 0 ? 0 : read;  // no negative zero
  return true;
}

bool ReadValueField(std::string_view fieldText, const Separators& separators, Real& value) {
  // The cut to 38 characters keeps the text under the parser's limit of 40, so an overlong field
  // is shortened, not refused for its length.
  return ParseUserNumber(CutCharacters(fieldText, kValueFieldCharacters), separators, value);
}

// Lets %G round and choose the notation, then takes its text apart to restore the trailing zeros
// it drops and to add the separators. For 1234.5 with 7 digits, "1234.5" splits into "1234" and
// "5", the fraction grows to "500", and the result is "1,234.500".
std::string FormatSignificant(Real x, int digits, const Separators& separators) {
  digits = std::clamp(digits, 2, 15);
  std::string written = FormatText(kNumberFormat, digits, x);
  written.erase(0, std::min(written.find_first_not_of(' '), written.size()));
  // %G writes INF or NAN for values beyond the reals; they have no digits to complete.
  if (!std::isfinite(x)) return written;
  std::string exponent;
  // The exponent is taken off first so that the zeros go before it: "2E+10" with 4 digits becomes
  // "2.000E+10".
  if (const size_t e = written.find('E'); e != std::string::npos) {
    exponent = written.substr(e);
    written.erase(e);
  }
  size_t integerEnd = 0;
  while (
      integerEnd < written.size() &&
      (IsDigit(written[integerEnd]) || written[integerEnd] == '-' || written[integerEnd] == '+')) {
    ++integerEnd;
  }
  const std::string integerPart = written.substr(0, integerEnd);
  size_t fractionStart = integerEnd;
  if (fractionStart < written.size() && written[fractionStart] == '.') ++fractionStart;
  std::string fraction = written.substr(fractionStart);
  // The count is taken once, before any zero is added. 0.05 with 4 digits has one significant
  // digit, so three zeros follow: "0.05000". Zero itself gets all its digits in the fraction:
  // "0.0000".
  for (int count = SignificantDigitCount(integerPart, fraction); count < digits; ++count) {
    fraction += '0';
  }
  // The separator goes into the format itself, so a '%' in it must be written as "%%".
  std::string escaped;
  for (char c : separators.decimal) escaped.append(c == '%' ? "%%" : std::string(1, c));
  // With "," the format becomes "%s,%s%s". The separator stands there even when the fraction is
  // empty, so 2000 with 4 digits and the default separators reads "2,000.".
  const std::string format = FillSeparator(kNumberParts, escaped);
  return FormatText(format.c_str(), GroupThousands(integerPart, separators.thousands).c_str(),
                    fraction.c_str(), exponent.c_str());
}

std::string GroupThousands(std::string_view integerPart, std::string_view separator) {
  // For a part with no digits the search gives npos; min then leaves an empty digit string, and
  // the part comes back as it is.
  const size_t signs = std::min(integerPart.find_first_not_of("+-"), integerPart.size());
  const std::string_view digits = integerPart.substr(signs);
  if (digits.size() <= 3 || integerPart.size() >= 20) return std::string(integerPart);
  std::string grouped(integerPart.substr(0, signs));
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes wherever a multiple of three digits remains: "-1234567" becomes
    // "-1,234,567". The test for i > 0 keeps one from leading "123456".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.append(separator);
    grouped += digits[i];
  }
  return grouped;
}

TemperatureScale TemperatureScaleOf(std::string_view name) {
  std::string upper(name);
  // The cast to unsigned char is needed because UTF-8 bytes can be negative as char, which toupper
  // does not accept.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The shorter "RANKIN" matches the spelling with or without a final e. The order of these tests
  // decides for a name that holds several scales.
  if (Contains(upper, "RANKIN")) return TemperatureScale::kRankine;
  if (Contains(upper, "KELVIN")) return TemperatureScale::kKelvin;
  if (Contains(upper, "FAHRENHEIT")) return TemperatureScale::kFahrenheit;
  if (Contains(upper, "CELSIUS")) return TemperatureScale::kCelsius;
  return TemperatureScale::kNone;
}

bool BelowAbsoluteZero(TemperatureScale scale, Real x) {
  switch (scale) {
    case TemperatureScale::kCelsius:
      // The comparison is strict, so absolute zero itself, -273.15 °C, still converts.
      return x < -kCelsiusZero;
    case TemperatureScale::kFahrenheit:
      return x < -kFahrenheitZeroRankine;
    case TemperatureScale::kKelvin:
    case TemperatureScale::kRankine:
      return x < 0;
    case TemperatureScale::kNone:
      break;
  }
  return false;
}

Real ConvertScale(TemperatureScale from, Real x, TemperatureScale to, std::string* explanation) {
  using S = TemperatureScale;
  constexpr Real kFiveNinths = 5.0L / 9.0L;
  struct Formula {
    S from, to;
    const char* text;
  };
  static constexpr Formula kFormulas[] = {
      {S::kCelsius, S::kFahrenheit, "9/5 × °C + 32 = °F"},
      {S::kCelsius, S::kKelvin, "°C + 273.15 = °K"},
      {S::kCelsius, S::kRankine, "9/5 × °C + 491.67 = °R"},
      {S::kFahrenheit, S::kCelsius, "5/9 × (°F - 32) = °C"},
      {S::kFahrenheit, S::kKelvin, "5/9 × °F + 255.37 = °K"},
      {S::kFahrenheit, S::kRankine, "°F + 459.67 = °R"},
      {S::kKelvin, S::kCelsius, "°K - 273.15 = °C"},
      {S::kKelvin, S::kFahrenheit, "9/5 × (°K - 255.37) = °F"},
      {S::kKelvin, S::kRankine, "9/5 × °K = °R"},
      {S::kRankine, S::kCelsius, "5/9 × (°R - 491.67) = °C"},
      {S::kRankine, S::kFahrenheit, "°R - 459.67 = °F"},
      {S::kRankine, S::kKelvin, "5/9 × °R = °K"},
  };
  if (explanation != nullptr) *explanation = numora::Tr(kNoConversion);
  for (const Formula& formula : kFormulas) {
    if (formula.from != from || formula.to != to) continue;
    if (explanation != nullptr) *explanation = formula.text;
    switch (from) {
      case S::kCelsius:
        if (to == S::kFahrenheit) return x * 9 / 5 + 32;
        if (to == S::kKelvin) return x + kCelsiusZero;
        return x * 9 / 5 + kCelsiusZeroRankine;
      case S::kFahrenheit:
        if (to == S::kCelsius) return (x - 32) * 5 / 9;
        // By way of Rankine: 0 °F is 255.372… K, and the rounded 255.37 of the explanation
        // would put absolute zero below 0 K and 273.15 K at 32.004 °F.
        if (to == S::kKelvin) return (x + kFahrenheitZeroRankine) * kFiveNinths;
        return x + kFahrenheitZeroRankine;
      case S::kKelvin:
        if (to == S::kCelsius) return x - kCelsiusZero;
        if (to == S::kFahrenheit) return x * 9 / 5 - kFahrenheitZeroRankine;
        return x * 9 / 5;
      case S::kRankine:
        if (to == S::kCelsius) return (x - kCelsiusZeroRankine) * 5 / 9;
        if (to == S::kFahrenheit) return x - kFahrenheitZeroRankine;
        return x * 5 / 9;
      case S::kNone:
        break;
    }
  }
  return x;
}

ConversionPath PathFor(const UnitRecord& source, const UnitRecord& target) {
  if (target.category == 'T') return ConversionPath::kTemperature;
  if ((source.category == 'D' && Contains(SourceNameOf(source), kWeightMarker)) ||
      Contains(SourceNameOf(target), kWeightMarker)) {
    return ConversionPath::kWeight;
  }
  return ConversionPath::kGeneral;
}

std::optional<ConversionTexts> ConvertSelection(const UnitRecord* source, const UnitRecord* target,
                                                std::string_view fieldText,
                                                const Separators& separators) {
  // PathFor and the converters take references, so both pointers must be checked before they are
  // dereferenced.
  if (source == nullptr || target == nullptr) return std::nullopt;
  switch (PathFor(*source, *target)) {
    case ConversionPath::kTemperature:
      return ConvertTemperature(*source, *target, fieldText, separators);
    case ConversionPath::kWeight:
      return ConvertWeight(*source, *target, fieldText, separators);
    case ConversionPath::kGeneral:
      break;
  }
  return ConvertGeneral(*source, *target, fieldText, separators);
}

}  // namespace mezura
