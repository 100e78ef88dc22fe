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
#include <deque>
#include <functional>
#include <string>

#include "engine/key_recorder.h"

namespace numora {

inline constexpr size_t kTapeLineLimit = 10000;  // the oldest lines go beyond it

class Tape final : public KeyRecorder {
 public:
  void KeyHandled(const Engine& e, const KeyReport& before) override;
  void RunMayHaveStopped(const Engine& e) override;
  // "1.234,50 Colar"; a number being keyed that the paste finished gets its own line first.
  void ValuePasted(const Engine& e, const KeyReport& before) override;
  // "R3 = 12,00": a value an editor set.
  void RegisterSet(const Engine& e, const char* name, Real value) override;
  // "Taxa ao ano" and "= 15,39": a result a window put in X, after the number it ended.
  void ValuePut(const Engine& e, const std::string& what, bool endedNumber) override;

  // The lines kept, oldest first.
  const std::deque<std::string>& Lines() const { return lines_; }
  // How many lines were ever written, the dropped ones included: a window compares it with
  // the count it has shown to find the new lines.
  uint64_t Written() const { return written_; }
  // The whole tape as UTF-8 text, each line ending in a line feed.
  std::string Text() const;
  // Empties the tape; a half-keyed operation and a running program are forgotten too.
  void Clear();
  // Called after lines were written (not for every key).
  void SetWrittenListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  // Keys that wait for more (f, g, STO, RCL, GTO and their modifiers) gather here until
  // the key that finishes the operation.
  struct Pending {
    bool active = false;
    KeyReport start;     // what the first of the keys found
    std::string number;  // the number keyed before it, or empty
    std::string keys;    // the names of the keys so far
  };
  // A program run: its first line waits for the stop.
  struct Run {
    bool active = false;
    KeyReport start;
    std::string line;
  };

  void Finish(const Engine& e, const KeyReport& before);
  void FinishRun(const Engine& e);
  void Write(std::string line);
  void WriteModeChanges(const KeyReport& from, const Engine& e);

  std::deque<std::string> lines_;
  uint64_t written_ = 0;
  bool wroteThisKey_ = false;
  std::string typed_;  // the number being keyed, as typed
  Pending pending_;
  Run run_;
  std::function<void()> listener_;
};

// The number being keyed as the display shows it: sign, grouped digits, the decimal
// separator and the fraction when a point was keyed, "E" and the exponent when EEX was.
std::string TypedNumberText(const EngineState& s);
// A value in the display's form: its separators and decimals, the exponent after an "E".
std::string TapeNumberText(const EngineState& s, Real v);

}  // namespace numora
