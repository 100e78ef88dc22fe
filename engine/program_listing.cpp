#include "engine/program_listing.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/atomic_file.h"
#include "base/regular_file.h"
#include "base/shown_text.h"
#include "engine/display.h"
#include "engine/key_codes.h"
#include "engine/key_names.h"
#include "engine/program.h"
#include "engine/state_file.h"
#include "engine/texts.h"

namespace numora {
namespace {

// Comments may be long; a line beyond this is no line of a listing.
constexpr size_t kLineMax = 1000;
// A text from the file, as a message quotes it.
constexpr size_t kQuotedMax = 24;
// The widest codes, those of a GTO ("43 33 07"), so that the names line up.
constexpr int kCodesWidth = 8;

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (size > 0) {
    text.resize(static_cast<size_t>(size) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(size));
  }
  va_end(args);
  return text;
}

// ---- writing ----

std::string CodesText(const StepKeys& k) {
  const int main = ShownMainKey(k);
  // A digit shows as one figure, any other key and a GTO's step number as two.
  const char* mainFormat = KeyDigit(k.main) >= 0 && !IsGotoStep(k) ? "%d" : "%02d";
  std::string text;
  if (k.count == 3) text += Format("%02d ", k.first);
  if (k.count >= 2) text += Format("%02d ", k.second);
  return text + Format(mainFormat, main);
}

// A key's name; a code without a key, which no recorded step holds, as the code token of
// `numora --keys`.
std::string NameOf(int code) {
  const char* name = KeyName(code);
  return name ? std::string(name) : Format("#%02d", code);
}

std::string NamesText(const StepKeys& k) {
  if (IsGotoStep(k))
    return Format("%s %s %d %d", KeyName(kPrefixG), KeyName(kKeyRollDown), k.main / 10 % 10,
                  k.main % 10);
  std::string text;
  if (k.count == 3) text += NameOf(k.first) + " ";
  if (k.count >= 2) text += NameOf(k.second) + " ";
  return text + NameOf(k.main);
}

// ---- reading ----

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool AllDigits(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// The number of a text of digits, capped so that a long one stays out of every range.
int DigitsValue(std::string_view t) {
  int v = 0;
  for (char c : t) v = v > 1000 ? v : v * 10 + (c - '0');
  return v;
}

// The words of a line, its comment left out.
std::vector<std::string_view> Words(std::string_view line) {
  const size_t hash = line.find('#');
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (end > i) words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// A text from the file as a message shows it, in quotes: control bytes and bytes that are no
// UTF-8 escaped, cut short (not inside a character).
std::string Quoted(std::string_view t) {
  std::string quoted(1, '"');
  quoted += ShownText(t, kQuotedMax);
  return quoted += '"';
}

std::string Joined(const std::vector<std::string_view>& words) {
  std::string text;
  for (std::string_view w : words) {
    if (!text.empty()) text += ' ';
    text += w;
  }
  return text;
}

// Reads a listing line by line; the first refusal ends it.
class ListingReader {
 public:
  explicit ListingReader(ProgramSteps& prog) : prog_(prog) {}

  // Reads one line; false (with the reason) when it is not a good line here.
  bool Line(std::string_view line, std::string& reason) {
    if (line.size() > kLineMax) {
      reason = LoadText(kTextListingLineTooLong);
      return false;
    }
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) return true;
    if (!headerRead_) return Header(words, reason);
    return Step(words, reason);
  }

  bool HeaderRead() const { return headerRead_; }

 private:
  bool Header(const std::vector<std::string_view>& words, std::string& reason) {
    const std::string header = Format("%s %d", kListingFormatName, kListingVersion);
    if (words.size() != 2 || words[0] != kListingFormatName || !AllDigits(words[1])) {
      reason = Format(LoadText(kTextListingNoHeader), header.c_str());
      return false;
    }
    if (DigitsValue(words[1]) != kListingVersion) {
      reason = Format(LoadText(kTextListingUnknownVersion), Quoted(words[1]).c_str());
      return false;
    }
    headerRead_ = true;
    return true;
  }

  bool Step(const std::vector<std::string_view>& words, std::string& reason) {
    if (!AllDigits(words[0])) {
      reason = Format(LoadText(kTextListingNoStepNumber), Quoted(Joined(words)).c_str());
      return false;
    }
    const int expected = next_;
    if (expected > kLastStepNumber) {
      reason = LoadText(kTextListingTooManySteps);
      return false;
    }
    if (DigitsValue(words[0]) != expected) {
      reason = Format(LoadText(kTextListingOutOfOrder), Quoted(words[0]).c_str(),
                      Format("%02d", expected).c_str());
      return false;
    }
    // The codes: the numbers after the step number. A digit key is the last key of a step
    // and the only one the display shows with one figure, so it ends them.
    size_t i = 1;
    std::vector<std::string_view> codes;
    while (i < words.size() && codes.size() < 3 && AllDigits(words[i])) {
      codes.push_back(words[i++]);
      if (codes.back().size() == 1) break;
    }
    const std::vector<std::string_view> names(words.begin() + static_cast<long>(i), words.end());
    uint32_t step = 0;
    if (!codes.empty() && !StepOfCodes(codes, step, reason)) return false;
    if (!names.empty()) {
      uint32_t named = 0;
      if (!StepOfNames(names, named, reason)) return false;
      if (!codes.empty() && named != step) {
        reason = Format(LoadText(kTextListingCodesAndNamesDiffer), Quoted(Joined(codes)).c_str(),
                        Quoted(Joined(names)).c_str());
        return false;
      }
      step = named;
    }
    prog_[expected] = step;
    ++next_;
    return true;
  }

  // The step of codes written as the display writes them.
  static bool StepOfCodes(const std::vector<std::string_view>& codes, uint32_t& step,
                          std::string& reason) {
    const size_t count = codes.size();
    int keys[3] = {0, 0, 0};
    int* const slot = keys + (3 - count);
    for (size_t k = 0; k + 1 < count; ++k) {
      slot[k] = DigitsValue(codes[k]);
      if (codes[k].size() != 2 || !IsKeyCode(slot[k])) {
        reason = Format(LoadText(kTextListingUnknownKey), Quoted(codes[k]).c_str());
        return false;
      }
    }
    const std::string_view main = codes.back();
    const int value = DigitsValue(main);
    if (count == 3 && keys[0] == kPrefixG && keys[1] == kKeyRollDown) {
      // A GTO's step number, always of two figures: "43 33 7" is no GTO 07.
      if (main.size() != 2) {
        reason = Format(LoadText(kTextListingGotoDigits), Quoted(Joined(codes)).c_str());
        return false;
      }
      keys[2] = value;
    } else if (main.size() == 1) {
      keys[2] = DigitKey(value);
    } else if (main.size() != 2 || !IsKeyCode(value)) {
      reason = Format(LoadText(kTextListingUnknownKey), Quoted(main).c_str());
      return false;
    } else if (KeyDigit(value) >= 0) {
      reason = Format(LoadText(kTextListingDigitByCode), Quoted(main).c_str(), KeyDigit(value));
      return false;
    } else {
      keys[2] = value;
    }
    return Recordable(MakeStep(keys[0], keys[1], keys[2]), codes, step, reason);
  }

  // The step of the keys that record it: one to three keys, or g RDN and two digits.
  static bool StepOfNames(const std::vector<std::string_view>& names, uint32_t& step,
                          std::string& reason) {
    std::vector<int> keys;
    for (std::string_view name : names) {
      const int code = KeyNamed(name);
      if (code == 0) {
        reason = Format(LoadText(kTextListingUnknownKey), Quoted(name).c_str());
        return false;
      }
      keys.push_back(code);
    }
    const bool gotoKeys = keys.size() >= 2 && keys[0] == kPrefixG && keys[1] == kKeyRollDown;
    if (gotoKeys) {
      if (keys.size() != 4 || KeyDigit(keys[2]) < 0 || KeyDigit(keys[3]) < 0) {
        reason = Format(LoadText(kTextListingGotoDigits), Quoted(Joined(names)).c_str());
        return false;
      }
      step = MakeStep(kPrefixG, kKeyRollDown, KeyDigit(keys[2]) * 10 + KeyDigit(keys[3]));
      return true;
    }
    if (keys.size() > 3) {
      reason = Format(LoadText(kTextListingUnrecordable), Quoted(Joined(names)).c_str());
      return false;
    }
    while (keys.size() < 3) keys.insert(keys.begin(), 0);
    return Recordable(MakeStep(keys[0], keys[1], keys[2]), names, step, reason);
  }

  // The same rule as the state file's: only a step that program mode can record is a step.
  static bool Recordable(uint32_t candidate, const std::vector<std::string_view>& words,
                         uint32_t& step, std::string& reason) {
    if (candidate == 0 || !IsRecordableStep(candidate)) {
      reason = Format(LoadText(kTextListingUnrecordable), Quoted(Joined(words)).c_str());
      return false;
    }
    step = candidate;
    return true;
  }

  ProgramSteps& prog_;
  bool headerRead_ = false;
  int next_ = 1;
};

std::string FileProblemMessage(const char* fileName, const char* reason) {
  if (*reason) return Format(LoadText(kTextListingFileProblem), fileName, reason);
  return Format(LoadText(kTextListingUnreadable), fileName);
}

// The listing's text from the file, or false with the message of why there is none.
bool ReadListingFile(const char* fileName, const char* shownName, std::string& text,
                     std::string& message) {
  int error = 0;
  switch (ReadRegularFile(fileName, kListingSizeLimit, text, error)) {
    case FileRead::Done:
      return true;
    case FileRead::NotRegular:
      message = FileProblemMessage(shownName, LoadText(kTextNotRegularFile));
      return false;
    case FileRead::TooLarge:
      message = FileProblemMessage(shownName, LoadText(kTextListingTooLarge));
      return false;
    default:
      message = FileProblemMessage(shownName, SaveReasonText(SaveReasonOf(error)));
      return false;
  }
}

}  // namespace

std::string ProgramListing(const ProgramSteps& prog) {
  std::string text = Format("%s %d\n", kListingFormatName, kListingVersion);
  int last = 0;
  for (int k = 1; k <= kLastStepNumber; ++k)
    if (prog[k] != 0) last = k;
  for (int k = 1; k <= last; ++k) {
    const StepKeys keys = DecodeStep(prog[k]);
    if (keys.count == 0) {
      text += Format("%02d\n", k);
      continue;
    }
    text += Format("%02d  %-*s  %s\n", k, kCodesWidth, CodesText(keys).c_str(),
                   NamesText(keys).c_str());
  }
  return text;
}

bool ReadProgramListing(std::string_view text, ProgramSteps& prog, ListingProblem& problem) {
  problem = ListingProblem{};
  // A byte-order mark, as some editors write, is no part of the header.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  ProgramSteps read = {};
  ListingReader reader(read);
  int number = 0;
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!reader.Line(line, problem.reason)) {
      problem.line = number;
      return false;
    }
  }
  if (!reader.HeaderRead()) {
    problem.line = 1;
    problem.reason = Format(LoadText(kTextListingNoHeader),
                            Format("%s %d", kListingFormatName, kListingVersion).c_str());
    return false;
  }
  std::memcpy(prog, read, sizeof read);
  return true;
}

bool ExportProgram(const Engine& e, const char* fileName, int& reason) {
  int error = 0;
  reason = 0;
  if (WriteFileAtomically(fileName, ProgramListing(e.machine.prog), error)) return true;
  reason = SaveReasonOf(error);
  return false;
}

bool ImportProgram(Engine& e, const char* fileName, std::string& message, const char* shownName) {
  message.clear();
  if (!shownName) shownName = fileName;
  std::string text;
  if (!ReadListingFile(fileName, shownName, text, message)) return false;
  ProgramSteps prog;
  ListingProblem problem;
  if (!ReadProgramListing(text, prog, problem)) {
    message =
        Format(LoadText(kTextListingLineProblem), shownName, problem.line, problem.reason.c_str());
    return false;
  }
  std::memcpy(e.machine.prog, prog, sizeof prog);
  // The old place and a half-typed step belong to the program that is gone.
  e.machine.pc = 0;
  e.state.recorder = ProgramRecorder{};
  if (e.state.entryState == kProgramMode) ShowStep(e, 0);
  return true;
}

}  // namespace numora
