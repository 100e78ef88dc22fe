/*
 * Keeps what lasts from key to key: the digits being keyed, a pending prefix, the error and run
 * states, and whether the next number lifts the stack. DigitEntry collects digits as text, which
 * NumberTextValue reads as a Real and ShowTypedNumber displays; none of the three stores X. Values
 * from outside arrive whole through PutValueInX or PasteValue. All of them share liftEnabled, so
 * its order against PushStack and ResetEntry matters.
 */
#include "engine/entry.h"

#include <cstdio>
#include <cstdlib>

#include "base/c_locale.h"
#include "base/format.h"
#include "engine/display.h"
#include "engine/key_codes.h"
#include "engine/stack.h"
#include "engine/undo_history.h"

namespace numora {
namespace {

// Limits the display only; NumberTextValue still reads every digit held in fracText.
constexpr int kShownFractionDigits = 14;

}  // namespace

// A new number lifts the stack first when the lift is enabled.
void LiftForNewNumber(Engine& e) {
  if (e.state.liftEnabled) {
    PushStack(e);
    e.state.liftEnabled = false;
  }
}

Real NumberTextValue(const Engine& e) {
  char text[64];
  if (e.state.number.eexActive) {
    // With both signs minus, the texts 1, 5 and 3 give "-1.5E-3". The point is '.' as the C locale
    // needs, whatever separator is shown.
    std::snprintf(text, sizeof text, "%s%s.%sE%s%s", e.state.number.mantissaSign == '-' ? "-" : "",
                  e.state.number.intText.c_str(), e.state.number.fracText.c_str(),
                  e.state.number.exponentSign == '-' ? "-" : "", e.state.number.expText.c_str());
  } else {
    std::snprintf(text, sizeof text, "%s%s.%s", e.state.number.mantissaSign == '-' ? "-" : "",
                  e.state.number.intText.c_str(), e.state.number.fracText.c_str());
  }
  return ReadRealC(text);
}

void ShowTypedNumber(Engine& e) {
  char grouped[kFormatPartSize];
  const char* integer =
      GroupDigits(e.state.number.intText.c_str(), grouped, e.state.separators.thousandsSep)
          ? grouped
          : e.state.number.intText.c_str();
  char text[kDisplayTextMax + 1];
  // Without a keyed point the fraction's precision is 0 but the separator stays, so 1234 reads
  // "1,234." with comma grouping.
  std::snprintf(text, sizeof text, "%c%s%c%.*s", e.state.number.mantissaSign, integer,
                e.state.separators.decimalSep, e.state.number.pointKeyed ? kShownFractionDigits : 0,
                e.state.number.fracText.c_str());
  ShowText(e, text);
  if (e.state.number.eexActive)
    ShowExponent(e, std::atoi(e.state.number.expText.c_str()), e.state.number.exponentSign);
}

void DigitEntry(Engine& e, int digit) {
  if (e.state.entryState == kIdle) {
    e.state.entryState = kDigitEntry;
    e.state.number = {};
    LiftForNewNumber(e);
  }
  // Only the first digit of a number lifts, so enabling it here serves the number after this one.
  e.state.liftEnabled = true;
  const char c = static_cast<char>('0' + digit);
  bool taken;
  if (e.state.number.eexActive)
    taken = e.state.number.expText.Append(c);
  else if (e.state.number.pointKeyed)
    taken = e.state.number.fracText.Append(c);
  else
    taken = e.state.number.intText.Append(c);
  if (!taken) e.shell->Beep(BeepKind::Default);
}

void StopProgram(Engine& e) {
  if (e.state.runState != kRunning) return;
  e.state.runState = kStopped;
  ResetEntry(e);
  e.state.entryState = kIdle;
  ShowX(e);
  e.shell->FocusMainWindow();
  if (e.keyRecorder) e.keyRecorder->RunMayHaveStopped(e);
}

void ClearError(Engine& e) {
  if (e.state.entryState != kErrorShown) return;
  e.state.entryState = kIdle;
  e.state.runState = kStopped;
  ShowX(e);
}

void ClearPrefix(Engine& e) {
  e.state.annunciators &= static_cast<uint16_t>(~(kAnnF | kAnnG));
  // The whole word is sent because SetAnnunciators also derives BEGIN, D.MY and C from it; a word
  // without their bits would reset those modes.
  SetAnnunciators(e, e.state.annunciators);
  e.state.pending.prefix = kPrefixNone;
}

void TogglePrefix(Engine& e, int code) {
  const bool isF = code == kKeyF;
  const Prefix prefix = isF ? kPrefixF : kPrefixG;
  const uint16_t own = isF ? kAnnF : kAnnG;
  const uint16_t other = isF ? kAnnG : kAnnF;
  // The same key again cancels its prefix; the other key replaces it, so f then g leaves only g.
  if (e.state.pending.prefix == prefix) {
    e.state.annunciators &= static_cast<uint16_t>(~own);
    e.state.pending.prefix = kPrefixNone;
  } else {
    e.state.annunciators |= own;
    e.state.annunciators &= static_cast<uint16_t>(~other);
    e.state.pending.prefix = prefix;
  }
  SetAnnunciators(e, e.state.annunciators);
}

bool PutValueInX(Engine& e, Real value, const std::string& what) {
  if (e.state.entryState == kProgramMode || e.state.runState == kRunning) return false;
  const UndoStep step(e);  // Desfazer brings the stack back as it was
  if (e.state.pending.prefix != kPrefixNone) ClearPrefix(e);
  // The number being keyed is finished: it moves up as a number ended by another would.
  const bool endedNumber = e.state.entryState == kDigitEntry;
  if (endedNumber) e.state.liftEnabled = true;
  if (e.state.entryState == kErrorShown) e.state.runState = kStopped;  // as ClearError does
  // Must precede ResetEntry, which enables the lift and would so push X even when ENTER had just
  // copied it.
  LiftForNewNumber(e);
  ResetEntry(e);
  e.machine.x = value;
  ShowX(e);
  if (e.keyRecorder) e.keyRecorder->ValuePut(e, what, endedNumber);
  return true;
}

void ResetEntry(Engine& e) {
  e.state.finKeyModeNext = kFinUnchanged;
  e.state.pending.ClearRegisterChoice();
  e.state.liftEnabled = true;
  e.state.finKeyMode = kFinStore;
  e.state.entryState = kIdle;
}

void PasteValue(Engine& e, Real value) {
  // Filled before anything changes, so that the recorder can compare it with what the paste left.
  KeyReport before;
  before.code = kCmdPaste;
  before.entryState = e.state.entryState;
  before.x = e.machine.x;
  if (e.state.entryState == kDigitEntry) e.state.entryState = kIdle;  // its value is X already
  // Unlike LiftForNewNumber, this pushes even when the lift is disabled.
  PushStack(e);
  e.machine.x = value;
  e.state.liftEnabled = true;
  e.state.finKeyMode = kFinStore;  // a financial key after it stores the value
  ShowX(e);
  if (e.keyRecorder) e.keyRecorder->ValuePasted(e, before);
}

}  // namespace numora
