// The converter's units: the records read from the data file "mezura.dat", the table that
// owns them, and the reader of the file's tab-separated lines.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/real.h"
#include "converter/core/categories.h"

namespace mezura {

using numora::Real;

inline constexpr size_t kMaxLineCharacters = 199;  // a longer line goes on as a line of its own
inline constexpr size_t kMaxFieldCharacters = 49;  // name, factor and digits fields
inline constexpr size_t kCategoryFieldCharacters = 5;
inline constexpr char kArchaicMark = 'A';

// One unit: its category letter, display name, size in the category's base unit, and how
// many significant digits results involving it show.
struct UnitRecord {
  char category = 0;
  std::string name;
  Real factor = 0;
  int16_t digits = 0;
  // The name as the data file writes it, when the shown name comes from a catalogue; its
  // words (such as "weight") steer the conversion whatever the language.
  std::string sourceName;
};

// The name the data file gives the unit.
inline const std::string& SourceNameOf(const UnitRecord& unit) {
  return unit.sourceName.empty() ? unit.name : unit.sourceName;
}

// The loaded units in file order. Records keep their addresses until the table is cleared,
// so list entries can point at them. The table grows past the thousand slots a fixed array
// would have; it stops taking units at kCapacity, far beyond any real data file, so that a
// hostile file cannot make the lists unusable.
class UnitTable {
 public:
  static constexpr size_t kCapacity = 100000;

  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  bool full() const { return records_.size() >= kCapacity; }
  const UnitRecord& operator[](size_t i) const { return *records_[i]; }

  // Puts a copy of the record into the next slot; null when the table is full.
  const UnitRecord* Add(const UnitRecord& record);
  // Frees every record.
  void Clear() { records_.clear(); }

 private:
  std::vector<std::unique_ptr<UnitRecord>> records_;
};

// Which lines are taken: the category letters whose units are loaded, and whether units
// marked archaic are loaded too.
struct UnitFilter {
  std::string categories = kCategoryLetters;
  bool archaic = true;
};

// A data-file line split into its fields by the file's rules.
struct UnitLine {
  std::string category;  // the first five characters of field 1
  std::string name;      // field 2 after the cut and the quote rule
  Real factor = 0;       // field 3 read as strtold reads it, 0 without a number
  int16_t digits = 0;    // field 4 read as atol reads it (kept within 16 bits)

  char Letter() const { return category.empty() ? '\0' : category[0]; }
  bool Archaic() const { return category.size() > 1 && category[1] == kArchaicMark; }
};
UnitLine ParseUnitLine(std::string_view line);

// Why a line was or was not taken.
enum class LineVerdict {
  kTaken,
  kComment,           // empty, blank, or starting with '#'
  kNoName,            // the name field is empty
  kUnknownCategory,   // the letter is none of the twenty
  kCategoryNotACode,  // the category field goes on after the letter, but not with the mark A
  kNotInFilter,       // the letter is not in the category filter
  kArchaicOff,        // an archaic unit while archaic units are off
  kBadFactor,         // the factor is not a finite positive number with a finite inverse
  kTableFull,         // UnitTable::kCapacity units were taken already
};
const char* VerdictText(LineVerdict verdict);

// The verdict for one parsed line, given the filter and whether the table has room.
LineVerdict JudgeUnitLine(const UnitLine& line, std::string_view rawLine, const UnitFilter& filter,
                          bool tableFull);

// What happened to each line that was not taken (comments left out), for the data checks.
struct LineNote {
  int lineNumber;     // 1-based line of the file
  bool continuation;  // the part of a long line past its first 199 characters
  LineVerdict verdict;
  std::string text;  // the line as read, without its line end
};
struct LoadReport {
  int linesRead = 0;
  std::vector<LineNote> notes;
};

// Empties the table and refills it from the data file, taking the lines that pass the
// filter. False when the file cannot be opened (the table then stays empty).
bool LoadUnits(const std::string& path, const UnitFilter& filter, UnitTable& table,
               LoadReport* report = nullptr);
// The same from an open stream.
void LoadUnitsFrom(std::istream& in, const UnitFilter& filter, UnitTable& table,
                   LoadReport* report = nullptr);

// Reads the file the way the C library's text-mode line reader does with a 200-character
// buffer: at most 199 characters a read, the line feed kept, CR LF read as LF.
class DataLineReader {
 public:
  explicit DataLineReader(std::istream& in) : in_(in) {}
  // The next piece of text; false at the end of the file when nothing new was read.
  bool Next(std::string& piece);
  int LineNumber() const { return lineNumber_; }
  bool Continuation() const { return continuation_; }

 private:
  std::istream& in_;
  int lineNumber_ = 0;
  bool continuation_ = false;
  bool atLineStart_ = true;
};

}  // namespace mezura
