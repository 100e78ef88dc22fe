#include "engine/entry.h"

#include <cstdio>
#include <cstdlib>

#include "base/c_locale.h"
#include "base/format.h"
#include "engine/display.h"
#include "engine/key_codes.h"
#include "engine/stack.h"

namespace numora {
namespace {

constexpr int kShownFractionDigits = 14;

}  // namespace

// A new number lifts the stack first when the lift is enabled.
void LiftForNewNumber(Engine& e) {
  if (e.s.liftEnabled) {
    PushStack(e);
    e.s.liftEnabled = false;
  }
}

Real NumberTextValue(const Engine& e) {
  char text[64];
  if (e.s.eexActive) {
    std::snprintf(text, sizeof text, "%s%s.%sE%s%s", e.s.mantissaSign == '-' ? "-" : "",
                  e.s.intText.c_str(), e.s.fracText.c_str(), e.s.exponentSign == '-' ? "-" : "",
                  e.s.expText.c_str());
  } else {
    std::snprintf(text, sizeof text, "%s%s.%s", e.s.mantissaSign == '-' ? "-" : "",
                  e.s.intText.c_str(), e.s.fracText.c_str());
  }
  return ReadRealC(text);
}

void ShowTypedNumber(Engine& e) {
  char grouped[kFormatPartSize];
  const char* integer =
      GroupDigits(e.s.intText.c_str(), grouped, e.s.thousandsSep) ? grouped : e.s.intText.c_str();
  char text[kDisplayTextMax + 1];
  std::snprintf(text, sizeof text, "%c%s%c%.*s", e.s.mantissaSign, integer, e.s.decimalSep,
                e.s.pointKeyed ? kShownFractionDigits : 0, e.s.fracText.c_str());
  ShowText(e, text);
  if (e.s.eexActive) ShowExponent(e, std::atoi(e.s.expText.c_str()), e.s.exponentSign);
}

void DigitEntry(Engine& e, int digit) {
  if (e.s.entryState == kIdle) {
    e.s.entryState = kDigitEntry;
    e.s.eexActive = false;
    e.s.intText.Clear();
    e.s.fracText.Clear();
    e.s.expText.Clear();
    e.s.pointKeyed = false;
    e.s.mantissaSign = ' ';
    LiftForNewNumber(e);
  }
  e.s.liftEnabled = true;
  const char c = static_cast<char>('0' + digit);
  bool taken;
  if (e.s.eexActive)
    taken = e.s.expText.Append(c);
  else if (e.s.pointKeyed)
    taken = e.s.fracText.Append(c);
  else
    taken = e.s.intText.Append(c);
  if (!taken) e.shell->Beep(BeepKind::Default);
}

void StopProgram(Engine& e) {
  if (e.s.runState != kRunning) return;
  e.s.runState = kStopped;
  ResetEntry(e);
  e.s.entryState = kIdle;
  ShowX(e);
  e.shell->FocusMainWindow();
}

void ClearError(Engine& e) {
  if (e.s.entryState != kErrorShown) return;
  e.s.entryState = kIdle;
  e.s.runState = kStopped;
  ShowX(e);
}

void ClearPrefix(Engine& e) {
  e.s.annunciators &= static_cast<uint16_t>(~(kAnnF | kAnnG));
  SetAnnunciators(e, e.s.annunciators);
  e.s.prefix = kPrefixNone;
}

void TogglePrefix(Engine& e, int code) {
  const bool isF = code == kKeyF;
  const Prefix prefix = isF ? kPrefixF : kPrefixG;
  const uint16_t own = isF ? kAnnF : kAnnG;
  const uint16_t other = isF ? kAnnG : kAnnF;
  if (e.s.prefix == prefix) {
    e.s.annunciators &= static_cast<uint16_t>(~own);
    e.s.prefix = kPrefixNone;
  } else {
    e.s.annunciators |= own;
    e.s.annunciators &= static_cast<uint16_t>(~other);
    e.s.prefix = prefix;
  }
  SetAnnunciators(e, e.s.annunciators);
}

void ResetEntry(Engine& e) {
  e.s.finKeyModeNext = kFinUnchanged;
  e.s.stoOperator = 0;
  e.s.liftEnabled = true;
  e.s.finKeyMode = kFinStore;
  e.s.regOffset = 0;
  e.s.entryState = kIdle;
}

}  // namespace numora
