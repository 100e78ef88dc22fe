/*
 * Runs the converter from the command line, without the dialog. The arguments are read into one
 * request, whose mode picks the work: listing units, converting a value or checking the unit file,
 * each of which loads its own table. A conversion narrows two typed names to one pair of units,
 * tests the value, and only then calls the routine that produces the dialog's texts, turning some
 * of its outcomes into errors. Results go to one stream and refusals to the other. The return
 * value is the exit status: 0 for success, 1 for a check that found problems, 2 for a request that
 * could not be carried out.
 */
#include "converter/core/headless.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "base/c_locale.h"
#include "base/language.h"
#include "converter/core/categories.h"
#include "converter/core/command_line.h"
#include "converter/core/conversion.h"
#include "converter/core/unit_lookup.h"
#include "converter/core/unit_table.h"
#include "converter/core/utf8_text.h"

namespace mezura {
namespace {

// Every unit of the file: all categories, archaic units included.
bool LoadAll(const std::string& path, UnitTable& table, std::ostream& err,
             LoadReport* report = nullptr) {
  if (LoadUnits(path, UnitFilter{}, table, report)) return true;
  err << "mezura: "
      << numora::Filled(numora::TrCommandLine("cannot read the data file \"%1\""), {path}) << "\n";
  return false;
}

// Prints one tab-separated line per unit, in table order and without a heading. A letter of 0
// means no filter was asked for.
int ListUnits(const Request& request, std::ostream& out, std::ostream& err) {
  char letter = 0;
  if (!request.letter.empty()) {
    // Text of more than one byte becomes '?', so it goes through the same test as a single wrong
    // letter; the message still quotes what was typed.
    letter = request.letter.size() == 1 ? request.letter[0] : '?';
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (!IsCategoryLetter(letter)) {
      err << "mezura: "
          << numora::Filled(numora::TrCommandLine("\"%1\" is not a category letter (one of %2)"),
                            {request.letter, kCategoryLetters})
          << "\n";
      return 2;
    }
  }
  UnitTable table;
  if (!LoadAll(request.dataPath, table, err)) return 2;
  for (size_t i = 0; i < table.size(); ++i) {
    const UnitRecord& unit = table[i];
    if (letter != 0 && unit.category != letter) continue;
    char factor[64];
    // Eighteen significant digits with a sign, point and exponent stay well below the 64 bytes of
    // the buffer.
    numora::FormatC(factor, sizeof factor, "%.18Lg", unit.factor);
    out << unit.category << '\t' << unit.name << '\t' << factor << '\t' << unit.digits << '\n';
  }
  return 0;
}

std::string NameList(const std::vector<const UnitRecord*>& units) {
  std::string names;
  for (const UnitRecord* unit : units) {
    if (!names.empty()) names += ", ";
    names += "\"" + unit->name + "\"";
  }
  return names;
}

// The one pair of units of the same category that FROM and TO name, or nullopt with a
// message. Where several pairs fit, the pairs matched by the closest rules win: a symbol
// written in its exact case beats one that only matches ignoring case.
std::optional<std::pair<const UnitRecord*, const UnitRecord*>> ResolvePair(const UnitTable& table,
                                                                           const Request& request,
                                                                           std::string& error) {
  // The result holds pointers taken from these matches, so the table must stay alive and unchanged
  // for as long as the pair is used.
  const std::vector<UnitMatch> from = MatchUnits(table, request.from);
  const std::vector<UnitMatch> to = MatchUnits(table, request.to);
  // FROM is looked at first: when both names are unknown, only FROM is reported.
  for (const auto& [written, found] : {std::pair{&request.from, &from}, {&request.to, &to}}) {
    if (found->empty()) {
      error = numora::Filled(numora::TrCommandLine("unknown unit \"%1\""), {*written});
      return std::nullopt;
    }
  }
  struct Pair {
    const UnitRecord* source;
    const UnitRecord* target;
    std::pair<int, int> closeness;  // the worse rule of the two, then their sum
  };
  std::vector<Pair> pairs;
  for (const UnitMatch& a : from) {
    for (const UnitMatch& b : to) {
      // Crossing the matches by category lets one name settle the other: a symbol shared by two
      // categories is no trouble when the other unit exists in only one of them.
      if (a.unit->category != b.unit->category) continue;
      // Pairs compare by the worse rule first, then by the sum, lower being closer. Rules 2 and 2
      // give (2,4) and beat rules 1 and 3, which give (3,4); rules 1 and 3 in turn beat 3 and 3,
      // which give (3,6).
      pairs.push_back({a.unit, b.unit, {std::max(a.rule, b.rule), a.rule + b.rule}});
    }
  }
  if (pairs.empty()) {
    error = numora::Filled(numora::TrCommandLine("\"%1\" and \"%2\" are not units of one category"),
                           {request.from, request.to});
    return std::nullopt;
  }
  // The list is known to be non-empty here, so the iterator may be dereferenced. The closeness is
  // copied out because the erase below moves the elements about.
  const auto best = std::min_element(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
                      return a.closeness < b.closeness;
                    })->closeness;
  // All ties for the best closeness stay, so a single survivor means the names are unambiguous.
  std::erase_if(pairs, [&](const Pair& p) { return p.closeness != best; });
  if (pairs.size() == 1) return std::pair{pairs.front().source, pairs.front().target};
  // Reduces the tied pairs to the distinct units on each side. Two sources tied with one target
  // make two pairs, yet the target list has one entry, so the message blames FROM.
  std::vector<const UnitRecord*> sources, targets;
  for (const Pair& p : pairs) {
    if (std::find(sources.begin(), sources.end(), p.source) == sources.end()) {
      sources.push_back(p.source);
    }
    if (std::find(targets.begin(), targets.end(), p.target) == targets.end()) {
      targets.push_back(p.target);
    }
  }
  // When both sides are ambiguous, only FROM is reported; TO comes up once FROM has been made
  // precise.
  const bool sourceAmbiguous = sources.size() > 1;
  error = numora::Filled(
      numora::TrCommandLine("\"%1\" is ambiguous: %2"),
      {sourceAmbiguous ? request.from : request.to, NameList(sourceAmbiguous ? sources : targets)});
  return std::nullopt;
}

int ConvertValue(const Request& request, std::ostream& out, std::ostream& err) {
  UnitTable table;
  if (!LoadAll(request.dataPath, table, err)) return 2;
  std::string error;
  const auto pair = ResolvePair(table, request, error);
  if (!pair) {
    err << "mezura: " << error << "\n";
    return 2;
  }
  const auto [source, target] = *pair;
  // Testing the source is enough for both units, since ResolvePair joins only units of one
  // category.
  if (CategoryNameOf(source->category) == nullptr) {
    err << "mezura: "
        << numora::Filled(
               numora::TrCommandLine("\"%1\" has no named category and does not convert"),
               {source->name})
        << "\n";
    return 2;
  }
  // The dialog's field reads no more than this; a longer value would be cut without a word.
  if (CharacterCount(request.value) > kValueFieldCharacters) {
    err << "mezura: "
        << numora::Filled(numora::TrCommandLine("the value \"%1\" is longer than the %2 "
                                                "characters the value field takes"),
                          {request.value, std::to_string(kValueFieldCharacters)})
        << "\n";
    return 2;
  }
  // The default separators are used, not a user's own, so a command reads the same everywhere:
  // "1,234.5" loses its comma and is read as 1234.5.
  const Separators separators;
  Real value;
  // The number read here serves this test and the absolute zero test below; ConvertSelection is
  // given the text and not this number.
  if (!ReadValueField(request.value, separators, value)) {
    err << "mezura: "
        << numora::Filled(numora::TrCommandLine("cannot read the value \"%1\" (digits, one '.' as "
                                                "decimal point, ',' between thousands, sign, E "
                                                "exponent)"),
                          {request.value})
        << "\n";
    return 2;
  }
  // The dereference relies on ConvertSelection returning nullopt only without a source or a
  // target, and both are set by now.
  const ConversionTexts texts = *ConvertSelection(source, target, request.value, separators);
  // A script must not read the dialog's words as a number: a value that is no temperature
  // is an error here, told by the line that says so.
  if (texts.path == ConversionPath::kTemperature &&
      BelowAbsoluteZero(TemperatureScaleOf(SourceNameOf(*source)), value)) {
    // The result is a block of two lines, there and back; only the first, about the typed value,
    // belongs in the error.
    err << "mezura: " << texts.result.substr(0, texts.result.find('\n')) << "\n";
    return 2;
  }
  // The weight of a substance gives a result only against a density written as mass/volume;
  // the dialog then leaves the result blank, a script gets the reason.
  if (texts.path == ConversionPath::kWeight && texts.resultText.empty()) {
    err << "mezura: "
        << numora::Filled(numora::TrCommandLine(
                              "\"%1\" and \"%2\" do not convert: the weight of a substance "
                              "converts only to and from a density unit written as mass/volume, "
                              "such as kg/m³"),
                          {source->name, target->name})
        << "\n";
    return 2;
  }
  out << texts.explanation << '\n' << texts.result << '\n';
  return 0;
}

// Names that the list's search cannot tell apart, and symbols that name two units of one
// category, make a unit unreachable by typing: the check reports them beside rejected lines.
void NoteDuplicates(const UnitTable& table, std::ostream& out, int& problems) {
  // Names are compared across the whole table, symbols only within a category, because ResolvePair
  // can separate equal symbols of different categories.
  std::map<std::string, const UnitRecord*> names;
  std::map<std::pair<char, std::string>, const UnitRecord*> symbols;
  for (size_t i = 0; i < table.size(); ++i) {
    const UnitRecord& unit = table[i];
    const auto [name, newName] = names.emplace(FoldCase(unit.name), &unit);
    // The map keeps the first unit under a name, so three units sharing one name count as two
    // problems.
    if (!newName) {
      out << numora::Filled(numora::TrCommandLine("duplicate name: \"%1\""), {unit.name}) << "\n";
      ++problems;
    }
    for (const std::string& symbol : UnitSymbolsOf(unit.name)) {
      const auto [it, newSymbol] = symbols.emplace(std::pair{unit.category, symbol}, &unit);
      if (!newSymbol) {
        out << numora::Filled(numora::TrCommandLine("symbol \"%1\" names both \"%2\" and \"%3\""),
                              {symbol, it->second->name, unit.name})
            << "\n";
        ++problems;
      }
    }
  }
}

// Names that steer a conversion path: "weight" anywhere makes the weight path (meant only for
// density entries that begin with it), and a temperature needs one of the scale words.
void NoteSteeringNames(const UnitTable& table, std::ostream& out, int& problems) {
  for (size_t i = 0; i < table.size(); ++i) {
    const UnitRecord& unit = table[i];
    const size_t marker = SourceNameOf(unit).find(kWeightMarker);
    // Only a density name with the marker at position 0 passes; the marker further along, or in
    // another category, is a problem.
    if (marker != std::string::npos && (marker != 0 || unit.category != 'D')) {
      out << numora::Filled(numora::TrCommandLine("\"%1\" contains \"%2\" but is no density weight "
                                                  "unit (a name starting with it)"),
                            {unit.name, kWeightMarker})
          << "\n";
      ++problems;
    }
    if (unit.category == 'T' && TemperatureScaleOf(SourceNameOf(unit)) == TemperatureScale::kNone) {
      out << numora::Filled(numora::TrCommandLine("\"%1\" names no temperature scale"), {unit.name})
          << "\n";
      ++problems;
    }
  }
}

// Findings are this command's result, so they go to the output stream; only an unreadable file is
// written as an error. Problems from loading, duplicates and names add up in one counter, which
// decides the exit status.
int CheckFile(const Request& request, std::ostream& out, std::ostream& err) {
  UnitTable table;
  LoadReport report;
  if (!LoadAll(request.dataPath, table, err, &report)) return 2;
  int problems = 0;
  for (const LineNote& note : report.notes) {
    out << request.dataPath << ':' << note.lineNumber << ": " << VerdictText(note.verdict)
        << (note.continuation
                ? numora::TrCommandLine(" (past the first 199 characters of the line)")
                : "")
        << ": " << note.text << '\n';
    ++problems;
  }
  NoteDuplicates(table, out, problems);
  NoteSteeringNames(table, out, problems);
  std::set<char> categories;
  for (size_t i = 0; i < table.size(); ++i) categories.insert(table[i].category);
  // Only a count of exactly 1 takes the singular; 0 reads "0 problems".
  const char* summary = problems == 1
                            ? numora::TrCommandLine("%1 units in %2 categories, %3 problem")
                            : numora::TrCommandLine("%1 units in %2 categories, %3 problems");
  out << numora::Filled(summary, {std::to_string(table.size()), std::to_string(categories.size()),
                                  std::to_string(problems)})
      << '\n';
  return problems == 0 ? 0 : 1;
}

}  // namespace

// One option in any position is enough. The scan starts at 1 because argv[0] is the program's own
// name, and whether the arguments make sense is left to ReadArguments.
bool WantsHeadless(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (IsOption(argv[i])) return true;
  }
  return false;
}

int RunHeadless(const std::vector<std::string>& args, const std::string& dataPath,
                std::ostream& out, std::ostream& err) {
  std::string error;
  Request request;
  if (!ReadArguments(args, dataPath, request, error)) {
    err << "mezura: " << error << "\n" << UsageText();
    return 2;
  }
  // There is no default label, so a compiler can warn when a new mode lacks a case. Help and
  // version answer without loading the data file.
  switch (request.mode) {
    case Mode::kList:
      return ListUnits(request, out, err);
    case Mode::kConvert:
      return ConvertValue(request, out, err);
    case Mode::kCheck:
      return CheckFile(request, out, err);
    case Mode::kHelp:
      out << UsageText();
      return 0;
    case Mode::kVersion:
      // The pieces are joined as adjacent literals, so MEZURA_VERSION has to be a string literal.
      out << "mezura " MEZURA_VERSION "\n";
      return 0;
    // A request without a mode ends with status 2 and prints nothing here.
    case Mode::kNone:
      break;
  }
  return 2;
}

}  // namespace mezura
