/*
 * Turns one key code into changes of the engine state and the display. DispatchKey first deals
 * with the states that use up or redirect a key, such as a shown error or a running program;
 * HandleKey then routes the key by its code and the pending prefix and, unless the route ends the
 * dispatch, updates finKeyMode and refreshes the display. The number being keyed is kept as text
 * in intText, fracText and expText, from which X is computed again after a key or a backspace. A
 * MathError thrown while a key is handled ends in one catch block, which restores X and enters the
 * error state.
 */
#include "engine/dispatcher.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/c_locale.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/format.h"
#include "engine/key_codes.h"
#include "engine/program.h"
#include "engine/stack.h"
#include "functions/function_keys.h"

namespace numora {
namespace {

// Limits the shown text alone; NumberTextValue still reads the whole of fracText.
constexpr int kShownFractionDigits = 14;

bool HasPrefix(const Engine& e, int16_t prefix) {
  return e.s.prefix == prefix;
}

// A new number lifts the stack first when the lift is enabled.
void LiftForNewNumber(Engine& e) {
  if (e.s.liftEnabled) {
    PushStack(e);
    e.s.liftEnabled = 0;
  }
}

// The point and the exponent belong to the number being keyed: outside digit entry neither
// may act, whatever finished the number (a key, an error, a stopped program) or when no
// number was started at all (EEX while RCL waits for its register).
void DropFlagsOutsideEntry(Engine& e) {
  if (e.s.entryState != kDigitEntry) {
    e.s.eexActive = 0;
    e.s.pointKeyed = 0;
  }
}

// While an exponent is being keyed only its sign flips, and X follows when RefreshDisplay reads
// the text again. Otherwise the mantissa sign and X flip together, so that text and value agree.
// An X of zero is left alone and gets no minus sign.
void ChangeSignKey(Engine& e) {
  if (e.s.eexActive) {
    e.s.exponentSign = e.s.exponentSign == '-' ? ' ' : '-';
  } else if (e.m.x != 0) {
    e.s.mantissaSign = e.s.mantissaSign == '-' ? ' ' : '-';
    e.m.x = -e.m.x;
  }
}

void ExponentKey(Engine& e) {
  // After STO the key toggles C mode and starts no number.
  if (e.s.entryState == kStoPending) {
    e.s.cFlag = e.s.cFlag ? 0 : 1;
    if (e.s.cFlag)
      e.s.annunciators |= kAnnC;
    else
      e.s.annunciators &= static_cast<uint16_t>(~kAnnC);
    SetAnnunciators(e, e.s.annunciators);
    e.s.entryState = kIdle;
    e.s.liftEnabled = 1;
    return;
  }
  e.s.eexActive = 1;
  e.s.exponentSign = ' ';
  if (e.s.entryState == kIdle) {
    // A number started by EEX has the mantissa 1 and the exponent 0 so far.
    LiftForNewNumber(e);
    e.s.entryState = kDigitEntry;
    e.s.intText.Assign("1");
    e.s.fracText.Assign("0");
    // A 5 keyed next is appended to this 0, and 1.0E05 reads as 100000.
    e.s.expText.Assign("0");
    e.s.mantissaSign = ' ';
  }
}

// Returns true when the key ends the dispatch (STO or RCL bank selection).
bool PointKey(Engine& e) {
  if (e.s.entryState == kStoPending || e.s.entryState == kRclPending) {
    // The offset waits for the digit key that follows, which DigitKey offers to RegisterDigit
    // first.
    e.s.regOffset = 10;
    return true;
  }
  if (e.s.entryState == kIdle) {
    e.s.entryState = kDigitEntry;
    if (e.s.eexActive) {
      e.s.eexActive = 0;
      HideExponent(e);
      e.s.exponentSign = ' ';
    }
    LiftForNewNumber(e);
    e.s.mantissaSign = ' ';
    // A number started by the point begins as 0, so the digits 2 and 5 that follow give 0.25.
    e.s.intText.Assign("0");
    e.s.fracText.Clear();
    e.s.expText.Clear();
  }
  e.s.pointKeyed = 1;
  return false;
}

void SetModeBit(Engine& e, uint16_t bit, bool on) {
  if (on)
    e.s.annunciators |= bit;
  else
    e.s.annunciators &= static_cast<uint16_t>(~bit);
  SetAnnunciators(e, e.s.annunciators);
}

// The g functions of the digit keys.
void GDigitKey(Engine& e, int digit) {
  ClearPrefix(e);
  e.s.entryState = kIdle;
  switch (digit) {
    case 7:  // BEG
      SetModeBit(e, kAnnBegin, true);
      // UpdateFinKeyMode takes this over at the end of the key. Without it the general rule there
      // would apply, which gives kFinStore after a key that is not financial.
      e.s.finKeyModeNext = kFinCompute;
      break;
    case 8:  // END
      SetModeBit(e, kAnnBegin, false);
      e.s.finKeyModeNext = kFinCompute;
      break;
    case 4:  // D.MY
      SetModeBit(e, kAnnDmy, true);
      break;
    case 5:  // M.DY
      SetModeBit(e, kAnnDmy, false);
      break;
    case 0:
    case 1:
    case 2:
    case 6:
      StatisticsDigitKey(e, digit);
      break;
    case 3:
      FactorialKey(e);
      break;
    default:
      break;
  }
  // The error state has to survive, or RefreshDisplay would write X over the error.
  if (e.s.entryState == kErrorShown) return;
  e.s.liftEnabled = 1;
  e.s.entryState = kIdle;
}

// The order of the tests decides what a digit means: RegisterDigit has the first claim, then f
// takes it as the number of display digits, then g as a function, and what is left is number
// entry. So f 4 sets fixDigits to 4, ends scientific display and adds no 4 to the number.
void DigitKey(Engine& e, int code) {
  const int digit = KeyDigit(code);
  if (RegisterDigit(e, digit)) return;
  if (HasPrefix(e, kPrefixF)) {
    e.s.sciDisplay = 0;
    e.s.fixDigits = static_cast<int16_t>(digit);
    ClearPrefix(e);
    e.s.entryState = kIdle;
    return;
  }
  if (HasPrefix(e, kPrefixG)) {
    GDigitKey(e, digit);
    return;
  }
  DigitEntry(e, digit);
}

// Routes a key by its code and the pending prefix. Returns true when the route ends the
// dispatch (no finKeyMode update, no refresh).
bool RouteKey(Engine& e, int code) {
  // Both are read before the branches call ClearPrefix, which would otherwise make the pending
  // prefix look absent.
  const bool f = HasPrefix(e, kPrefixF);
  const bool g = HasPrefix(e, kPrefixG);
  if (KeyDigit(code) >= 0) {
    DigitKey(e, code);
    return false;
  }
  switch (code) {
    case kKeyDivide:
    case kKeyMultiply:
    case kKeySubtract:
    case kKeyAdd:
      ArithmeticKey(e, code);
      return false;
    case kKeyN:
    case kKeyI:
    case kKeyPV:
    case kKeyPMT:
    case kKeyFV:
      FinancialKey(e, code);
      return false;
    case kKeyChs:
      if (g) {
        // Ending the dispatch here keeps RefreshDisplay from writing X over the display.
        DateKey(e);
        return true;
      }
      // f has no function on this key: it is dropped and the key still changes the sign.
      if (f) ClearPrefix(e);
      ChangeSignKey(e);
      return false;
    case kKeyPower:
    case kKeyReciprocal:
      if (f)
        BondKey(e, code);
      else
        ElementaryKey(e, code);
      return false;
    case kKeyPercentTotal:
    case kKeyDeltaPercent:
    case kKeyPercent:
      if (f)
        DepreciationKey(e, code);
      else
        ElementaryKey(e, code);
      return false;
    case kKeyEex:
      if (g) {
        DeltaDaysKey(e);
        return false;
      }
      if (f) ClearPrefix(e);
      ExponentKey(e);
      return false;
    case kKeyRunStop:
      if (f) {
        ClearPrefix(e);
        ProgramModeKey(e);
        return true;
      }
      if (g) {
        ClearPrefix(e);
        PauseKey(e);
      } else {
        RunStopKey(e);
      }
      return false;
    case kKeySst:
      if (f) {
        ClearPrefix(e);
        ClearSigmaKey(e);
      } else if (g) {
        ClearPrefix(e);
        BackStepKey(e);
      } else {
        SingleStepKey(e);
      }
      return false;
    case kKeyRollDown:
      if (f) {
        ClearPrefix(e);  // CLEAR PRGM acts only in program mode
      } else if (g) {
        ClearPrefix(e);
        // From here HandleKey offers the next keys to GotoDigit before routing them.
        e.s.entryState = kGotoEntry;
        e.s.gotoDigitCount = 0;
        e.s.gotoTens = 0;
      } else {
        RollDownKey(e);
      }
      return false;
    case kKeyExchange:
      if (f) {
        ClearPrefix(e);
        ClearFinancialKey(e);
      } else if (g) {
        ClearPrefix(e);  // x<=y acts only inside a program
        e.s.entryState = kIdle;
      } else {
        ExchangeKey(e);
      }
      return false;
    case kKeyClx:
      if (f) {
        ClearPrefix(e);
        ClearRegistersKey(e);
      } else if (g) {
        ClearPrefix(e);  // x=0 acts only inside a program
        e.s.entryState = kIdle;
      } else {
        ClearXKey(e);
      }
      return false;
    case kKeyEnter:
      if (f)
        PrefixKey(e);
      else if (g)
        LastXKey(e);
      else
        EnterKey(e);
      return false;
    case kKeyOff:
      RequestClose(e);
      return true;
    case kKeyF:
    case kKeyG:
      TogglePrefix(e, code);
      return false;
    case kKeySto:
      StoKey(e);
      return true;
    case kKeyRcl:
      RclKey(e);
      return true;
    case kKeyPoint:
      if (f) {
        // Stays in force until f with a digit selects fixed display again. The number keyed so far
        // is finished, so the next digit starts a new one and lifts the stack.
        e.s.sciDisplay = 1;
        ClearPrefix(e);
        e.s.entryState = kIdle;
        e.s.liftEnabled = 1;
        return false;
      }
      if (g) {
        StandardDeviationKey(e);
        return false;
      }
      return PointKey(e);
    case kKeySigmaPlus:
      if (f)
        ClearPrefix(e);
      else
        SigmaKey(e, code);
      return false;
    default:
      return false;  // not a key of the pad
  }
}

// A mode left in finKeyModeNext wins once and is then cleared. Otherwise the mode depends on the
// key just handled, so the second of two financial keys in a row finds kFinCompute, while one
// keyed after a digit finds kFinStore.
void UpdateFinKeyMode(Engine& e, int code) {
  if (e.s.finKeyModeNext != 0) {
    e.s.finKeyMode = e.s.finKeyModeNext;
    e.s.finKeyModeNext = 0;
  } else {
    e.s.finKeyMode = IsFinancialKey(code) ? kFinCompute : kFinStore;
  }
}

// During digit entry X is computed from the text after the key, so the stack and the display agree
// while the digits still appear as typed. In the other states X is formatted by ShowX, which may
// also clamp it.
void RefreshDisplay(Engine& e) {
  if (e.s.entryState == kErrorShown) return;
  if (e.s.entryState == kDigitEntry) {
    e.m.x = NumberTextValue(e);
    ShowTypedNumber(e);
  } else {
    ShowX(e);
  }
}

// g GTO outside program mode: two digits give the step. Returns true when the key was one
// of the digits.
bool GotoDigit(Engine& e, int code) {
  const int digit = KeyDigit(code);
  // A key that is no digit cancels the entry and is then routed as usual.
  if (digit < 0) {
    e.s.entryState = kIdle;
    return false;
  }
  ++e.s.gotoDigitCount;
  if (e.s.gotoDigitCount >= 2) {
    // 4 and then 2 give 40 + 2, step 42. The program counter changes only at the second digit, so
    // a cancelled entry leaves it as it was.
    e.m.pc = static_cast<int16_t>(e.s.gotoTens + digit);
    e.s.entryState = kIdle;
  } else {
    e.s.gotoTens = static_cast<int16_t>(digit * 10);
  }
  return true;
}

// Everything of a key after the global rules, inside the key's recovery point.
void HandleKey(Engine& e, int code) {
  // Done on both sides of the route: old flags must not reach this key, and a key that finishes
  // the number must not leave its flags to the next one.
  DropFlagsOutsideEntry(e);
  if (e.s.entryState == kGotoEntry && GotoDigit(e, code)) return;
  const bool ends = RouteKey(e, code);
  DropFlagsOutsideEntry(e);
  // An operator recorded after STO belongs to that STO: a key that cancels it drops it.
  if (e.s.entryState != kStoPending) e.s.stoOperator = 0;
  if (ends) return;
  UpdateFinKeyMode(e, code);
  RefreshDisplay(e);
}

// What the key recorder sees before a key.
KeyReport ReportBefore(const Engine& e, int code) {
  // A copy is needed because handling the key overwrites these fields.
  KeyReport r;
  r.code = code;
  r.prefix = e.s.prefix;
  r.entryState = e.s.entryState;
  r.runState = e.s.runState;
  r.keySource = e.s.keySource;
  r.fixDigits = e.s.fixDigits;
  r.sciDisplay = e.s.sciDisplay;
  r.beginMode = e.s.beginMode;
  r.dateMode = e.s.dateMode;
  r.cFlag = e.s.cFlag;
  r.finKeyMode = e.s.finKeyMode;
  r.x = e.m.x;
  return r;
}

void HandleDispatchedKey(Engine& e, int code);
void HandleBackspace(Engine& e);

}  // namespace

// Joins the parts into C number syntax: 12, 5 and a negative exponent 03 become 12.5E-03, read as
// 0.0125. The point is written as '.' whatever decimalSep is, because the text goes to a reader
// for the C locale and not to the display.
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
  // The separator is printed even before the point is keyed, but precision 0 then hides the
  // fraction. A number started by EEX therefore shows 1 and the separator, without the 0 held in
  // fracText.
  std::snprintf(text, sizeof text, "%c%s%c%.*s", e.s.mantissaSign, integer, e.s.decimalSep,
                e.s.pointKeyed ? kShownFractionDigits : 0, e.s.fracText.c_str());
  ShowText(e, text);
  // Must follow ShowText, which hides the exponent field.
  if (e.s.eexActive) ShowExponent(e, std::atoi(e.s.expText.c_str()), e.s.exponentSign);
}

void DigitEntry(Engine& e, int digit) {
  if (e.s.entryState == kIdle) {
    e.s.entryState = kDigitEntry;
    e.s.eexActive = 0;
    e.s.intText.Clear();
    e.s.fracText.Clear();
    e.s.expText.Clear();
    e.s.pointKeyed = 0;
    e.s.mantissaSign = ' ';
    // X still holds the previous number here, so that is what the lift saves; RefreshDisplay
    // overwrites X later.
    LiftForNewNumber(e);
  }
  // Lets the number after this one lift the stack again, since starting a number cleared the flag.
  e.s.liftEnabled = 1;
  const char c = static_cast<char>('0' + digit);
  bool taken;
  // The exponent is tested first because pointKeyed stays set after EEX: in 12.5 EEX 3 the 3
  // belongs to the exponent, not to the fraction.
  if (e.s.eexActive)
    taken = e.s.expText.Append(c);
  else if (e.s.pointKeyed)
    taken = e.s.fracText.Append(c);
  else
    taken = e.s.intText.Append(c);
  if (!taken) e.shell->Beep(BeepKind::Default);
}

void DispatchKey(Engine& e, int code) {
  if (!e.keyRecorder) {
    HandleDispatchedKey(e, code);
    return;
  }
  // The recorder gets the state from before the key together with the engine as the key left it.
  const KeyReport before = ReportBefore(e, code);
  HandleDispatchedKey(e, code);
  e.keyRecorder->KeyHandled(e, before);
}

void BackspaceKey(Engine& e) {
  if (!e.keyRecorder) {
    HandleBackspace(e);
    return;
  }
  const KeyReport before = ReportBefore(e, kCmdBackspace);
  HandleBackspace(e);
  e.keyRecorder->KeyHandled(e, before);
}

namespace {

// DispatchKey without the recorder.
void HandleDispatchedKey(Engine& e, int code) {
  // The first key takes the annunciators over from the display and is then handled like any key in
  // the idle state.
  if (e.s.entryState == kStartup) {
    e.s.annunciators = ReadAnnunciators(e);
    e.s.entryState = kIdle;
    ShowX(e);
  }
  if (e.s.entryState == kDateShown) e.s.entryState = kIdle;
  // The key that leaves the error state is used up by it: a 5 brings X back to the display and
  // enters no digit.
  if (e.s.entryState == kErrorShown) {
    ClearError(e);
    return;
  }
  // A key that does not come from replay stops the running program and has no other effect.
  // Replayed keys go on to be handled.
  if (e.s.runState == kRunning && e.s.keySource != kSourceReplay) {
    e.s.runState = kStopped;
    ResetEntry(e);
    e.s.entryState = kIdle;
    ShowX(e);
    e.shell->FocusMainWindow();
    return;
  }
  if (e.s.entryState == kProgramMode) {
    ProgramKey(e, code);
    return;
  }

  e.s.xBeforeKey = e.m.x;
  // Set before the key can change X, because the catch block restores X from here.
  e.s.xForRecovery = e.m.x;
  try {
    HandleKey(e, code);
  } catch (const MathError& error) {
    // The program is stopped and its counter goes back to 0. No refresh follows, so the error
    // stays on the display until ClearError.
    ShowMathError(e, error.code);
    e.m.x = e.s.xForRecovery;
    e.s.entryState = kErrorShown;
    e.s.runState = kStopped;
    e.m.pc = 0;
    DropFlagsOutsideEntry(e);
  }
}

// BackspaceKey without the recorder.
void HandleBackspace(Engine& e) {
  // Comes before the state checks, so a pending prefix is cancelled whatever else backspace does.
  ClearPrefix(e);
  if (e.s.entryState == kErrorShown) {
    ClearError(e);
    return;
  }
  if (e.s.runState == kRunning) {
    e.s.runState = kStopped;
    return;
  }
  if (e.s.entryState == kIdle || e.s.entryState == kStartup) {
    ClearXKey(e);
    return;
  }
  // A pending STO, RCL or GTO is left waiting for its digit.
  if (e.s.entryState != kDigitEntry) return;

  // With two or more exponent digits the last one goes, so 12 becomes 1. The mantissa is unchanged
  // and only the exponent field is drawn again.
  if (e.s.eexActive && e.s.expText.length > 1) {
    e.s.expText.DropLast();
    e.m.x = NumberTextValue(e);
    ShowExponent(e, std::atoi(e.s.expText.c_str()), e.s.exponentSign);
    return;
  }
  if (e.s.eexActive) {
    e.s.expText.Clear();
    e.s.eexActive = 0;
    e.s.exponentSign = ' ';
  }
  if (!e.s.pointKeyed) {
    if (e.s.intText.length > 1) {
      e.s.intText.DropLast();
    } else {
      // The last integer digit is not dropped to an empty text; X is cleared instead.
      ClearXKey(e);
      return;
    }
  } else if (e.s.fracText.length > 1) {
    e.s.fracText.DropLast();
  } else {
    e.s.pointKeyed = 0;  // the point goes with the last fraction digit
    e.s.fracText.Clear();
  }
  // No RefreshDisplay follows a backspace, so X and the display are brought in line with the
  // shortened text here.
  e.m.x = NumberTextValue(e);
  ShowTypedNumber(e);
}

}  // namespace

// Does nothing unless a program runs. The recorder is told separately because no key report covers
// this stop.
void StopProgram(Engine& e) {
  if (e.s.runState != kRunning) return;
  e.s.runState = kStopped;
  ResetEntry(e);
  e.s.entryState = kIdle;
  ShowX(e);
  e.shell->FocusMainWindow();
  if (e.keyRecorder) e.keyRecorder->RunMayHaveStopped(e);
}

void ClearError(Engine& e) {
  if (e.s.entryState != kErrorShown) return;
  e.s.entryState = kIdle;
  e.s.runState = kStopped;
  ShowX(e);
}

void ClearPrefix(Engine& e) {
  // The mode bits must stay in the word, since SetAnnunciators derives BEGIN, D.MY and C from it.
  e.s.annunciators &= static_cast<uint16_t>(~(kAnnF | kAnnG));
  SetAnnunciators(e, e.s.annunciators);
  e.s.prefix = kPrefixNone;
}

// The same key twice cancels the prefix, while the other key replaces it: f g leaves g pending.
// One prefix at most is pending.
void TogglePrefix(Engine& e, int code) {
  const bool isF = code == kKeyF;
  const int16_t prefix = isF ? kPrefixF : kPrefixG;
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

// Leaves the engine as after a finished number: the next digit starts a new one and lifts the
// stack. The point and exponent flags are not touched here; HandleKey drops them at the next key.
void ResetEntry(Engine& e) {
  e.s.finKeyModeNext = 0;
  e.s.stoOperator = 0;
  e.s.liftEnabled = 1;
  e.s.finKeyMode = kFinStore;
  e.s.regOffset = 0;
  e.s.entryState = kIdle;
}

}  // namespace numora
