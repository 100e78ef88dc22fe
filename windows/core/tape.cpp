#include "windows/core/tape.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/c_locale.h"
#include "base/format.h"
#include "base/language.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/key_codes.h"
#include "engine/texts.h"

namespace numora {
namespace {

constexpr const char* kSwitchedOn = TrLater(" ligado");
constexpr const char* kSwitchedOff = TrLater(" desligado");
constexpr const char* kErrorFallback = TrLater("ERROR");
constexpr const char* kUndoLine = TrLater("Desfazer");
constexpr const char* kRedoLine = TrLater("Refazer");
constexpr const char* kPastedText = TrLater(" Colar");  // the menu item that pasted

std::string Trimmed(const char* text) {
  while (*text == ' ') ++text;
  std::string out = text;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + ' ' + b;
}

// The key as the calculator prints it: the legend of the function a prefix chose, else the
// face. The backspace command outside number entry is CLx.
std::string KeyName(int code, int16_t prefix) {
  if (code == kCmdBackspace) return ShownKeyName(kKeyClx);
  const char* legend = prefix == kPrefixF   ? ShownKeyName(FLegendText(code))
                       : prefix == kPrefixG ? ShownKeyName(GLegendText(code))
                                            : "";
  return *legend ? legend : ShownKeyName(code);
}

// f and g are not printed: the legend of the key after them names the function.
void AppendKey(std::string& keys, const KeyReport& key) {
  if (key.code == kKeyF || key.code == kKeyG) return;
  keys = Join(keys, KeyName(key.code, key.prefix));
}

// f, g, STO, RCL and GTO wait for the key that completes them.
bool WaitsForMoreKeys(const EngineState& s) {
  return s.pending.prefix != kPrefixNone || s.entryState == kStoPending ||
         s.entryState == kRclPending || s.entryState == kGotoEntry;
}

bool SameBits(Real a, Real b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

bool InProgramMode(int16_t entryState) {
  return entryState == kProgramMode;
}

bool ModesDiffer(const KeyReport& from, const EngineState& s) {
  return from.fixDigits != s.modes.fixDigits || from.sciDisplay != s.modes.sciDisplay ||
         from.beginMode != s.modes.beginMode || from.dateMode != s.modes.dateMode ||
         from.cFlag != s.modes.cFlag ||
         InProgramMode(from.entryState) != InProgramMode(s.entryState);
}

// Keys whose result is worth a line even when X happens to keep its value: the arithmetic,
// the functions and a solved financial register.
bool Computes(const KeyReport& key, const KeyReport& first) {
  const int code = key.code;
  if (IsArithmeticKey(code)) return true;
  if (code >= kKeyPower && code <= kKeyPercent) return true;
  if (IsFinancialKey(code)) {
    if (key.prefix == kPrefixF) return true;
    return key.prefix == kPrefixNone && key.finKeyMode == kFinCompute &&
           first.entryState != kStoPending && first.entryState != kRclPending;
  }
  if (key.prefix != kPrefixG) return false;
  const int digit = KeyDigit(code);
  return digit == 0 || digit == 1 || digit == 2 || digit == 3 || digit == 6 || code == kKeyEex ||
         code == kKeyPoint;
}

std::string DisplayTextOr(const Engine& e, std::string fallback) {
  if (e.display && *e.display->Text()) return Trimmed(e.display->Text());
  return fallback;
}

// The number keyed, from its text as the tape shows it, in C notation: "1.234,50" under
// pt_BR separators is "1234.50", the digits as they were keyed.
std::string KeyedNumberC(const std::string& typed, const EngineState& s) {
  std::string out;
  for (char c : typed) {
    if (c == s.separators.thousandsSep && c != s.separators.decimalSep) continue;
    out += c == s.separators.decimalSep ? '.' : c;
  }
  return out;
}

std::string ResultNumber(const Engine& e) {
  return NumberC(e.machine.x);
}

std::string ResultLine(const Engine& e) {
  // A date is shown as a text of its own; every other result is X.
  if (e.state.entryState == kDateShown)
    return "= " + DisplayTextOr(e, TapeNumberText(e.state, e.machine.x));
  return "= " + TapeNumberText(e.state, e.machine.x);
}

}  // namespace

std::string TypedNumberText(const EngineState& s) {
  std::string out;
  if (s.number.mantissaSign == '-') out += '-';
  char grouped[kFormatPartSize];
  out += GroupDigits(s.number.intText.c_str(), grouped, s.separators.thousandsSep)
             ? grouped
             : s.number.intText.c_str();
  if (s.number.pointKeyed) {
    out += s.separators.decimalSep;
    out += s.number.fracText.c_str();
  }
  if (s.number.eexActive) {
    out += 'E';
    if (s.number.exponentSign == '-') out += '-';
    out += std::to_string(std::atoi(s.number.expText.c_str()));
  }
  return out;
}

std::string NumberC(Real v) {
  // Fifteen digits give the short form of most results; a value they do not hold gets all
  // the digits of the real, which always read back as it.
  char text[64];
  FormatC(text, sizeof text, "%.15LG", v);
  if (std::isfinite(v) && ReadRealC(text) != v) FormatC(text, sizeof text, "%.21LG", v);
  return text;
}

std::string TapeStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string TapeDate(std::time_t when, DateMode order) {
  std::tm local{};
  localtime_r(&when, &local);
  const int first = order == kDateModeDMY ? local.tm_mday : local.tm_mon + 1;
  const int second = order == kDateModeDMY ? local.tm_mon + 1 : local.tm_mday;
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", first, second, local.tm_year + 1900);
  return text;
}

TapeLine SessionLine(std::time_t when, DateMode order) {
  std::tm local{};
  localtime_r(&when, &local);
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", local.tm_hour, local.tm_min);
  const std::string text = "\u2014 " + TapeDate(when, order) + ' ' + time + " \u2014";
  return {text, TapeStamp(when), std::string(), text};
}

std::string TapeNumberText(const EngineState& s, Real v) {
  char text[kFormatTextSize];
  char exponent[kFormatPartSize] = {};
  std::string out = Trimmed(FormatForDisplay(text, s, v, nullptr, nullptr, exponent));
  if (exponent[0] != '\0') {
    out += 'E';
    out += std::to_string(std::atoi(exponent));
  }
  return out;
}

void Tape::KeyHandled(const Engine& e, const KeyReport& before) {
  const EngineState& s = e.state;
  wroteThisKey_ = false;
  dateOrder_ = s.modes.dateMode;
  if (run_.active) {
    // The steps of a run write nothing; its stop writes what it did.
    if (s.runState != kRunning) FinishRun(e);
  } else if (before.runState == kRunning || before.entryState == kErrorShown) {
    // A run that started before the tape listened; a key that only cleared an error.
  } else if (InProgramMode(before.entryState)) {
    // Keys recorded into the program are no operations; leaving program mode is a mode.
    if (!InProgramMode(s.entryState)) WriteModeChanges(before, e);
  } else if (s.entryState == kDigitEntry) {
    // A number is being keyed or edited: it is printed with the key that uses it.
    if (before.entryState != kDigitEntry) pending_ = {};
    typed_ = TypedNumberText(s);
  } else if (before.code == kCmdBackspace && before.entryState == kDigitEntry) {
    // The number keyed was erased.
  } else if (WaitsForMoreKeys(s)) {
    if (!pending_.active) {
      pending_.active = true;
      pending_.start = before;
      const bool keyed = before.entryState == kDigitEntry;
      pending_.number = keyed ? typed_ : std::string();
      pending_.numberC = keyed ? KeyedNumberC(typed_, s) : std::string();
      pending_.keys.clear();
    }
    AppendKey(pending_.keys, before);
  } else {
    Finish(e, before);
  }
  if (wroteThisKey_ && listener_) listener_();
}

void Tape::RunMayHaveStopped(const Engine& e) {
  if (!run_.active || e.state.runState == kRunning) return;
  wroteThisKey_ = false;
  FinishRun(e);
  if (wroteThisKey_ && listener_) listener_();
}

void Tape::StepUndone(const Engine& e, bool redone) {
  // Whatever was half keyed belongs to the machine that was left.
  pending_ = {};
  run_ = {};
  const bool keying = e.state.entryState == kDigitEntry;
  typed_ = keying ? TypedNumberText(e.state) : std::string();
  wroteThisKey_ = false;
  dateOrder_ = e.state.modes.dateMode;
  Write(redone ? Tr(kRedoLine) : Tr(kUndoLine));
  if (e.state.entryState == kErrorShown)
    Write(DisplayTextOr(e, Tr(kErrorFallback)));
  else if (!InProgramMode(e.state.entryState))
    Write(ResultLine(e), ResultNumber(e), "=");
  if (listener_) listener_();
}

void Tape::ValuePasted(const Engine& e, const KeyReport& before) {
  wroteThisKey_ = false;
  dateOrder_ = e.state.modes.dateMode;
  if (before.entryState == kDigitEntry && !typed_.empty())
    Write(typed_, KeyedNumberC(typed_, e.state), std::string());
  Write(TapeNumberText(e.state, e.machine.x) + Tr(kPastedText), NumberC(e.machine.x), Tr("Colar"));
  if (listener_) listener_();
}

void Tape::RegisterSet(const Engine& e, const char* name, Real value) {
  dateOrder_ = e.state.modes.dateMode;
  Write(std::string(name) + " = " + TapeNumberText(e.state, value), NumberC(value),
        std::string(name) + " =");
  if (listener_) listener_();
}

void Tape::ValuePut(const Engine& e, const std::string& what, bool endedNumber) {
  wroteThisKey_ = false;
  if (endedNumber && !pending_.active && !typed_.empty()) Write(typed_);
  pending_ = {};
  Write(what);
  Write(ResultLine(e));
  if (listener_) listener_();
}

// The key that completes an operation: the number keyed, the keys and the outcome.
void Tape::Finish(const Engine& e, const KeyReport& before) {
  const KeyReport first = pending_.active ? pending_.start : before;
  const bool keyed = !pending_.active && first.entryState == kDigitEntry;
  const std::string number = pending_.active ? pending_.number : keyed ? typed_ : std::string();
  const std::string numberC = pending_.active ? pending_.numberC
                              : keyed         ? KeyedNumberC(typed_, e.state)
                                              : std::string();
  std::string keys = pending_.active ? pending_.keys : std::string();
  pending_ = {};
  AppendKey(keys, before);
  const std::string line = Join(number, keys);

  if (before.runState != kRunning && e.state.runState == kRunning) {
    run_ = {true, first, line, numberC, keys};
    return;
  }
  if (ModesDiffer(first, e.state)) {
    if (!number.empty()) Write(number, numberC, std::string());
    WriteModeChanges(first, e);
    return;
  }
  if (line.empty()) return;
  Write(line, numberC, keys);
  if (e.state.entryState == kErrorShown)
    Write(DisplayTextOr(e, Tr(kErrorFallback)));
  else if (e.state.entryState == kDateShown || !SameBits(before.x, e.machine.x) ||
           Computes(before, first))
    Write(ResultLine(e), ResultNumber(e), "=");
}

void Tape::FinishRun(const Engine& e) {
  const Run run = run_;
  run_ = {};
  Write(run.line, run.numberC, run.keys);
  WriteModeChanges(run.start, e);
  if (e.state.entryState == kErrorShown)
    Write(DisplayTextOr(e, Tr(kErrorFallback)));
  else if (!InProgramMode(e.state.entryState))
    Write(ResultLine(e), ResultNumber(e), "=");
}

void Tape::WriteModeChanges(const KeyReport& from, const Engine& e) {
  const EngineState& s = e.state;
  if (from.fixDigits != s.modes.fixDigits || from.sciDisplay != s.modes.sciDisplay)
    Write((s.modes.sciDisplay ? "SCI " : "FIX ") + std::to_string(s.modes.fixDigits));
  if (from.beginMode != s.modes.beginMode)
    Write(LoadText(s.modes.beginMode ? kTextBegin : kTextEnd));
  if (from.dateMode != s.modes.dateMode)
    Write(ShownKeyName(GLegendText(s.modes.dateMode ? kKey5 : kKey4)));
  if (from.cFlag != s.modes.cFlag)
    Write(std::string("C") + (s.modes.cFlag ? Tr(kSwitchedOn) : Tr(kSwitchedOff)));
  if (InProgramMode(from.entryState) != InProgramMode(s.entryState))
    Write(std::string("PRGM") + (InProgramMode(s.entryState) ? Tr(kSwitchedOn) : Tr(kSwitchedOff)));
}

void Tape::Write(std::string text, std::string number, std::string words) {
  const std::time_t now = Now();
  if (markSession_) {
    markSession_ = false;
    Write(SessionLine(now, dateOrder_).text);
  }
  // The stamp is made once a second: a burst of lines shares it.
  if (now != stampTime_ || stamp_.empty()) {
    stampTime_ = now;
    stamp_ = TapeStamp(now);
  }
  lines_.push_back({std::move(text), stamp_, std::move(number), std::move(words)});
  if (lines_.size() > kTapeLineLimit) lines_.pop_front();
  ++written_;
  wroteThisKey_ = true;
}

std::string Tape::Text() const {
  std::string text;
  for (const TapeLine& line : lines_) {
    text += line.text;
    text += '\n';
  }
  return text;
}

void Tape::Clear() {
  lines_.clear();
  pending_ = {};
  run_ = {};
}

void Tape::Restore(std::deque<TapeLine> earlier) {
  for (TapeLine& line : lines_) earlier.push_back(std::move(line));
  while (earlier.size() > kTapeLineLimit) earlier.pop_front();
  lines_ = std::move(earlier);
  written_ += lines_.size();  // a window shows the whole tape afresh
}

}  // namespace numora
