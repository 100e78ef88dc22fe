// The paper tape: one line per finished operation, as an adding machine prints them. A key
// recorder of the engine: the dispatcher reports every key it handled, and the tape compares
// the state the key found with the state it left. The number keyed and the keys that used it
// make one line ("1.234,50 ENTER", "3 ×"), the result another ("= 3.703,50"); errors, mode
// changes, a pasted value ("1.234,50 Colar") and a value an editor set ("R3 = 12,00") have
// lines of their own, so that the tape always explains X. A running program writes only when it
// stops. No Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <string>

#include "engine/key_recorder.h"

namespace numora {

inline constexpr size_t kTapeLineLimit = 10000;  // the oldest lines go beyond it

// One line of the tape, with what a file of it keeps beside the text.
struct TapeLine {
  std::string text;    // as the tape shows it: "1.234,50 ENTER", "= 3.703,50"
  std::string stamp;   // the local date and time it was written: "2027-01-02 10:21:05"
  std::string number;  // the line's number in C notation ("1234.50"), or empty
  std::string words;   // the keys or the result without the number: "ENTER", "=", "FIX 4"
};

// The dated line a session's lines begin with: "— 02/01/2027 10:21 —", the date in the order
// of the date mode (D.MY or M.DY).
TapeLine SessionLine(std::time_t when, DateMode order);
// The local date in the order of the date mode: "02/01/2027" (D.MY), "01/02/2027" (M.DY).
std::string TapeDate(std::time_t when, DateMode order);
// The local date and time as a line's stamp.
std::string TapeStamp(std::time_t when);

class Tape final : public KeyRecorder {
 public:
  void KeyHandled(const Engine& e, const KeyReport& before) override;
  void RunMayHaveStopped(const Engine& e) override;
  // Desfazer and Refazer have a line of their own, and X as it is now after it.
  void StepUndone(const Engine& e, bool redone) override;
  // "1.234,50 Colar"; a number being keyed that the paste finished gets its own line first.
  void ValuePasted(const Engine& e, const KeyReport& before) override;
  // "R3 = 12,00": a value an editor set.
  void RegisterSet(const Engine& e, const char* name, Real value) override;
  // "Taxa ao ano" and "= 15,39": a result a window put in X, after the number it ended.
  void ValuePut(const Engine& e, const std::string& what, bool endedNumber) override;

  // The lines kept, oldest first.
  const std::deque<TapeLine>& Lines() const { return lines_; }
  // How many lines were ever written, the dropped ones included: a window compares it with
  // the count it has shown to find the new lines.
  uint64_t Written() const { return written_; }
  // The whole tape as UTF-8 text, each line ending in a line feed.
  std::string Text() const;
  // Empties the tape; a half-keyed operation and a running program are forgotten too.
  void Clear();
  // Called after lines were written (not for every key).
  void SetWrittenListener(std::function<void()> listener) { listener_ = std::move(listener); }

  // The lines of an earlier session (a kept tape), put before any line of this one; the
  // newest kTapeLineLimit of them together are kept.
  void Restore(std::deque<TapeLine> earlier);
  // When on, the first line written from now on comes after a dated session line.
  void MarkNextSession(bool on) { markSession_ = on; }
  // Where the stamps' time comes from (the system clock unless a test sets one).
  void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }
  std::time_t Now() const { return clock_ ? clock_() : std::time(nullptr); }
  // The date mode the calculator had at the last key the tape saw.
  DateMode DateOrder() const { return dateOrder_; }

 private:
  // Keys that wait for more (f, g, STO, RCL, GTO and their modifiers) gather here until
  // the key that finishes the operation.
  struct Pending {
    bool active = false;
    KeyReport start;      // what the first of the keys found
    std::string number;   // the number keyed before it, or empty
    std::string numberC;  // the same in C notation
    std::string keys;     // the names of the keys so far
  };
  // A program run: its first line waits for the stop.
  struct Run {
    bool active = false;
    KeyReport start;
    std::string line;
    std::string numberC;
    std::string keys;
  };

  void Finish(const Engine& e, const KeyReport& before);
  void FinishRun(const Engine& e);
  void Write(std::string text, std::string number, std::string words);
  // A line that is all words: a mode, an error, an undo.
  void Write(const std::string& text) { Write(text, std::string(), text); }
  void WriteModeChanges(const KeyReport& from, const Engine& e);

  std::deque<TapeLine> lines_;
  uint64_t written_ = 0;
  bool wroteThisKey_ = false;
  bool markSession_ = false;
  DateMode dateOrder_ = kDateModeMDY;  // of the dated session line
  std::string typed_;                  // the number being keyed, as typed
  Pending pending_;
  Run run_;
  std::function<void()> listener_;
  std::function<std::time_t()> clock_;
  std::time_t stampTime_ = 0;
  std::string stamp_;  // the stamp of stampTime_
};

// The number being keyed as the display shows it: sign, grouped digits, the decimal
// separator and the fraction when a point was keyed, "E" and the exponent when EEX was.
std::string TypedNumberText(const EngineState& s);
// A value in C notation that reads back as the same value: 15 significant digits when they
// hold it, else all of them.
std::string NumberC(Real v);
// A value in the display's form: its separators and decimals, the exponent after an "E".
std::string TapeNumberText(const EngineState& s, Real v);

}  // namespace numora
