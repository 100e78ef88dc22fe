#include "converter/core/unit_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

#include "base/c_locale.h"
#include "base/language.h"
#include "converter/core/conversion.h"
#include "converter/core/utf8_text.h"

namespace mezura {
namespace {

// The tab-separated fields of a line; runs of tabs are one separator and leading tabs are
// skipped, as strtok splits it.
std::vector<std::string_view> SplitFields(std::string_view line, size_t wanted) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (fields.size() < wanted) {
    at = line.find_first_not_of('\t', at);
    if (at == std::string_view::npos) break;
    const size_t end = std::min(line.find('\t', at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  fields.resize(wanted);
  return fields;
}

// A name with two or more double quotes loses everything from the last one on and its
// first one, so a quoted name shows without its quotes; a single quote stays.
std::string ApplyQuoteRule(std::string name) {
  const size_t first = name.find('"');
  const size_t last = name.rfind('"');
  if (first == std::string::npos || first == last) return name;
  name.erase(last);
  name.erase(first, 1);
  return name;
}

// The line end that the reader keeps belongs to the last field; a name must not carry it
// into the lists.
std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

bool IsCSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// atol's reading (blanks, sign, digits, stop at anything else), saturated to 16 bits
// instead of overflowing.
int16_t ReadDigitsField(std::string_view field) {
  size_t at = 0;
  while (at < field.size() && IsCSpace(field[at])) ++at;
  bool negative = false;
  if (at < field.size() && (field[at] == '+' || field[at] == '-')) negative = field[at++] == '-';
  long value = 0;
  for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
    value = std::min(value * 10 + (field[at] - '0'), 100000L);
  }
  if (negative) value = -value;
  return static_cast<int16_t>(std::clamp(value, -32768L, 32767L));
}

Real ReadFactorField(std::string_view field) {
  const std::string text(field);
  return numora::ReadRealC(text.c_str());
}

bool IsComment(std::string_view line) {
  const size_t at = line.find_first_not_of(" \t\r\n");
  return at == std::string_view::npos || line[at] == '#';
}

// The text as the C reader sees it: it ends at the first NUL byte.
std::string_view UpToNul(std::string_view line) {
  return line.substr(0, line.find('\0'));
}

// The name in the language in use. The first word "weight" of a density of a substance
// marks it in the data file; the person reads the word the catalogue gives for it. Whatever
// the unit catalogue wrote as the first word of such a name ("Weight of water") gives way to
// that word, so every density reads as one: "Density of water", "Densidade de água".
std::string ShownUnitName(const std::string& name) {
  std::string shown = numora::TrUnit(name);
  const size_t marker = std::strlen(kWeightMarker);
  if (name.compare(0, marker, kWeightMarker) == 0)
    shown.replace(0, std::min(shown.find(' '), shown.size()), numora::Tr(kWeightMarker));
  return shown;
}

}  // namespace

const UnitRecord* UnitTable::Add(const UnitRecord& record) {
  if (full()) return nullptr;
  records_.push_back(std::make_unique<UnitRecord>(record));
  return records_.back().get();
}

UnitLine ParseUnitLine(std::string_view rawLine) {
  const std::vector<std::string_view> fields = SplitFields(UpToNul(rawLine), 4);
  UnitLine line;
  line.category = std::string(CutCharacters(fields[0], kCategoryFieldCharacters));
  line.name =
      WithoutLineEnd(ApplyQuoteRule(std::string(CutCharacters(fields[1], kMaxFieldCharacters))));
  line.factor = ReadFactorField(CutCharacters(fields[2], kMaxFieldCharacters));
  line.digits = ReadDigitsField(CutCharacters(fields[3], kMaxFieldCharacters));
  return line;
}

LineVerdict JudgeUnitLine(const UnitLine& line, std::string_view rawLine, const UnitFilter& filter,
                          bool tableFull) {
  if (IsComment(UpToNul(rawLine))) return LineVerdict::kComment;
  if (line.name.empty()) return LineVerdict::kNoName;
  const char letter = line.Letter();
  if (!IsCategoryLetter(letter)) return LineVerdict::kUnknownCategory;
  // After the letter only the archaic mark has a meaning (and what follows it, none):
  // "LTiny thing (tt)" is a line whose tab after the letter is missing, not a length unit
  // named by its factor.
  if (line.category.size() > 1 && !line.Archaic()) return LineVerdict::kCategoryNotACode;
  if (filter.categories.find(letter) == std::string::npos) return LineVerdict::kNotInFilter;
  if (line.Archaic() && !filter.archaic) return LineVerdict::kArchaicOff;
  // Temperatures convert by their scales, never by the factor; every other unit divides by
  // it and into it, so zero, negative and non-finite factors are refused here, and so are
  // factors so small that their inverse overflows.
  const bool factorUsed = letter != 'T';
  if (factorUsed &&
      !(std::isfinite(line.factor) && line.factor > 0 && std::isfinite(1 / line.factor))) {
    return LineVerdict::kBadFactor;
  }
  if (tableFull) return LineVerdict::kTableFull;
  return LineVerdict::kTaken;
}

const char* VerdictText(LineVerdict verdict) {
  switch (verdict) {
    case LineVerdict::kTaken:
      return numora::TrCommandLine("taken");
    case LineVerdict::kComment:
      return numora::TrCommandLine("comment");
    case LineVerdict::kNoName:
      return numora::TrCommandLine("no unit name");
    case LineVerdict::kUnknownCategory:
      return numora::TrCommandLine("unknown category letter");
    case LineVerdict::kCategoryNotACode:
      return numora::TrCommandLine(
          "category field goes on after its letter without the archaic mark A (a tab missing?)");
    case LineVerdict::kNotInFilter:
      return numora::TrCommandLine("category not in the filter");
    case LineVerdict::kArchaicOff:
      return numora::TrCommandLine("archaic unit while archaic units are off");
    case LineVerdict::kBadFactor:
      return numora::TrCommandLine("factor is not a finite positive number with a finite inverse");
    case LineVerdict::kTableFull:
      return numora::TrCommandLine("unit table full");
  }
  return "";
}

bool DataLineReader::Next(std::string& piece) {
  piece.clear();
  // A character is a lead byte with its continuation bytes; the byte bound stops a run of
  // stray continuation bytes from making the piece endless.
  size_t characters = 0;
  while (piece.size() < 4 * kMaxLineCharacters) {
    const int c = in_.peek();
    if (c == std::char_traits<char>::eof()) break;
    const bool continuationByte = (c & 0xC0) == 0x80;
    if (!continuationByte && characters == kMaxLineCharacters) break;
    in_.get();
    if (c == '\r' && in_.peek() == '\n') continue;  // CR LF reads as LF
    piece += static_cast<char>(c);
    if (!continuationByte) ++characters;
    if (c == '\n') break;
  }
  if (piece.empty()) return false;
  continuation_ = !atLineStart_;
  if (atLineStart_) ++lineNumber_;
  atLineStart_ = piece.back() == '\n';
  return true;
}

void LoadUnitsFrom(std::istream& in, const UnitFilter& filter, UnitTable& table,
                   LoadReport* report) {
  table.Clear();
  DataLineReader reader(in);
  std::string piece;
  while (reader.Next(piece)) {
    const UnitLine line = ParseUnitLine(piece);
    const LineVerdict verdict = JudgeUnitLine(line, piece, filter, table.full());
    if (verdict == LineVerdict::kTaken) {
      table.Add(
          UnitRecord{line.Letter(), ShownUnitName(line.name), line.factor, line.digits, line.name});
    }
    if (report == nullptr) continue;
    if (!reader.Continuation()) ++report->linesRead;
    if (verdict != LineVerdict::kTaken && verdict != LineVerdict::kComment) {
      report->notes.push_back(LineNote{reader.LineNumber(), reader.Continuation(), verdict,
                                       WithoutLineEnd(std::string(UpToNul(piece)))});
    }
  }
}

bool LoadUnits(const std::string& path, const UnitFilter& filter, UnitTable& table,
               LoadReport* report) {
  table.Clear();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  LoadUnitsFrom(in, filter, table, report);
  return true;
}

}  // namespace mezura
