// The two records every part of the calculator works on: the machine's registers and the
// engine's settings and key-handling state.
#pragma once

#include <cstdint>
#include <cstring>

#include "base/real.h"
#include "functions/calendar.h"
#include "functions/cash_flows.h"

namespace numora {

inline constexpr int kRegisterCount = 20;
inline constexpr int kProgramSize = 100;  // element 0 unused, steps 01..99
inline constexpr int kLastStepNumber = 99;
inline constexpr int kIntDigits = 12;
inline constexpr int kFracDigits = 12;
inline constexpr int kExpDigits = 4;
// Bytes of the currency symbol kept whole (UTF-8, "R$", "€").
inline constexpr int kCurrencyBytes = 15;

// Annunciator bits as the display window shows them.
enum Annunciator : uint16_t {
  kAnnF = 0x01,
  kAnnG = 0x02,
  kAnnBegin = 0x04,
  kAnnDmy = 0x08,
  kAnnC = 0x10,
  kAnnPrgm = 0x20,
};
// The bits the display reports back: the modes, never the prefixes.
inline constexpr uint16_t kReportedAnnunciators = kAnnBegin | kAnnDmy | kAnnC | kAnnPrgm;

enum EntryState : int16_t {
  kIdle = 1,
  kDigitEntry = 2,
  kStartup = 3,
  kErrorShown = 4,
  kStoPending = 5,
  kRclPending = 6,
  kDateShown = 7,
  kProgramMode = 10,
  kGotoEntry = 11,
};

enum RunState : int16_t {
  kRunInitial = 3,
  kRunning = 8,
  kStopped = 9,
};

enum KeySource : int16_t {
  kSourceNone = 0,
  kSourceMouse = 1,
  kSourceKeyboard = 2,
  kSourceReplay = 3,
};

// The pending prefix: none, or the key code of f or g (a step records it as such).
enum Prefix : int16_t {
  kPrefixNone = 0,
  kPrefixF = 42,
  kPrefixG = 43,
};

// What the next financial key does: store X, or compute. kFinUnchanged as finKeyModeNext
// means the key itself decides.
enum FinKeyMode : int16_t {
  kFinUnchanged = 0,
  kFinCompute = 1,
  kFinStore = 5,
};

// A short text of at most N characters kept in place, without allocation.
template <int N>
struct FixedText {
  char chars[N + 1] = {};
  int16_t length = 0;

  bool Full() const { return length >= N; }
  bool Empty() const { return length == 0; }
  void Clear() {
    length = 0;
    chars[0] = '\0';
  }
  bool Append(char c) {
    if (Full()) return false;
    chars[length++] = c;
    chars[length] = '\0';
    return true;
  }
  void Assign(const char* text) {
    Clear();
    while (*text && Append(*text)) ++text;
  }
  void DropLast() {
    if (length > 0) chars[--length] = '\0';
  }
  const char* c_str() const { return chars; }
};

struct MachineState {
  Real reg[kRegisterCount] = {};  // R0..R9, then R.0..R.9
  int16_t nj[kGroupCount] = {};   // Nj counts of the cash-flow groups
  Real x = 0, y = 0, z = 0, t = 0;
  Real finN = 0;  // n; also the index of the last cash-flow group keyed
  Real finI = 0;  // i as a fraction per period
  Real finPV = 0, finPMT = 0, finFV = 0;
  Real lastX = 0;
  int16_t pc = 0;                    // 0 = before the first step
  uint32_t prog[kProgramSize] = {};  // steps 01..99 in elements 1..99
};

// Variables of the program-mode recorder: the keystroke sequence of the step being built.
struct ProgramRecorder {
  Prefix prefixAtKey = kPrefixNone;
  int16_t pendingKey = 0;  // STO or RCL awaiting its register
  int16_t firstKey = 0;
  int16_t secondKey = 0;
  bool gotoPending = false;
  int16_t gotoDigits = 0;
  int16_t gotoTens = 0;
  int16_t gotoUnits = 0;
  bool gotoPoint = false;
};

// The number being keyed, as typed: its digits, signs and whether the point or the exponent
// was keyed. A new number starts from KeyedNumber{}.
struct KeyedNumber {
  char mantissaSign = ' ';
  char exponentSign = ' ';
  bool eexActive = false;  // digits now go to the exponent
  bool pointKeyed = false;
  FixedText<kIntDigits> intText;
  FixedText<kFracDigits> fracText;
  FixedText<kExpDigits> expText;
};

// The modes the user chooses with the keys: how X is shown, how TVM counts, how dates are
// keyed. They stay until the user changes them.
struct Modes {
  int16_t fixDigits = 2;
  bool sciDisplay = false;
  bool cFlag = false;
  bool beginMode = false;
  DateMode dateMode = kDateModeMDY;
};

// The separators and the currency symbol of the user's system, read again whenever the
// system's settings change; no key sets them.
struct SystemSeparators {
  char thousandsSep = ',';
  char decimalSep = '.';
  FixedText<kCurrencyBytes> currencySym{{'$'}, 1};
};

// What the key being dispatched found when it came: its source, set by the shell, and X
// (which becomes LAST X, or comes back when the key ends in an error). Every key sets them
// for itself, so they are no change of the machine's.
struct KeyAtHand {
  Real xBeforeKey = 0;
  Real xForRecovery = 0;
  KeySource keySource = kSourceNone;
};

// A sequence of keys under way: the f or g prefix, the register STO or RCL is choosing (and
// the operator of a STO), the step digits of g GTO.
struct PendingKeys {
  Prefix prefix = kPrefixNone;
  int16_t regOffset = 0;    // 10 when the registers R.0..R.9 are chosen
  int16_t stoOperator = 0;  // the key code of the operator after STO
  int16_t gotoDigitCount = 0;
  int16_t gotoTens = 0;  // ten times the first step digit

  // STO or RCL starts choosing a register, or the choice ends.
  void ClearRegisterChoice() {
    regOffset = 0;
    stoOperator = 0;
  }
  // g GTO starts waiting for its two digits.
  void ClearGotoDigits() {
    gotoDigitCount = 0;
    gotoTens = 0;
  }
};

// The engine's settings and key-handling state: the records above, and beside them whether
// the next number lifts the stack, the entry and run states, the annunciator bits last sent
// to the display and what the next financial key does.
struct EngineState {
  Modes modes;
  SystemSeparators separators;
  PendingKeys pending;
  bool liftEnabled = true;
  EntryState entryState = kStartup;
  RunState runState = kRunInitial;
  uint16_t annunciators = 0;
  FinKeyMode finKeyMode = kFinStore;
  FinKeyMode finKeyModeNext = kFinUnchanged;
  KeyedNumber number;
  ProgramRecorder recorder;
  KeyAtHand keyAtHand;  // last: Desfazer compares the record up to it
};

}  // namespace numora
