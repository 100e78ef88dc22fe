/*
 * Builds, at compile time, the table that maps a key code and its prefix (none, f or g) to two
 * actions: a handler for normal use and a recorder for program mode. The handlers have different
 * signatures and display needs, so small wrapper templates give them one function pointer type. A
 * wrapper's return value tells the dispatcher whether the key ends the dispatch, and its name says
 * whether the prefix is cleared before the handler runs. ProgramKey reads the recorders through
 * KeyTableEntry and ForPrefix.
 */
#include "keys/key_table.h"

#include <type_traits>

#include "engine/display.h"
#include "engine/entry.h"
#include "engine/program.h"
#include "keys/entry_keys.h"
#include "keys/function_keys.h"
#include "keys/program_keys.h"
#include "keys/stack_keys.h"

namespace numora {
namespace {

// Calls a handler that takes the key code or one that has no use for it.
template <auto Handler>
void Call(Engine& e, int code) {
  // The branch not taken is discarded at compile time, so a handler without a code parameter
  // compiles here as well.
  if constexpr (std::is_invocable_v<decltype(Handler), Engine&, int>)
    Handler(e, code);
  else
    Handler(e);
}

// The key's result is shown afterwards: X, or the number being keyed.
template <auto Handler>
bool Shows(Engine& e, int code) {
  Call<Handler>(e, code);
  return false;
}

// The key shows what it shows itself (or waits for a register): the dispatch ends with it.
template <auto Handler>
bool Ends(Engine& e, int code) {
  Call<Handler>(e, code);
  return true;
}

// The handler has no use for the prefix: it is cleared first.
template <auto Handler>
bool ClearsPrefix(Engine& e, int code) {
  ClearPrefix(e);
  Call<Handler>(e, code);
  return false;
}

// For a handler that must find the prefix gone and also takes care of the display itself.
template <auto Handler>
bool ClearsPrefixAndEnds(Engine& e, int code) {
  ClearPrefix(e);
  Call<Handler>(e, code);
  return true;
}

// The same handler and recorded form whatever the prefix.
constexpr KeyEntry Same(KeyHandler run, StepRecorder record) {
  return {{run, record}, {run, record}, {run, record}};
}

constexpr KeyTable MakeKeyTable() {
  KeyTable table{};
  // Fills the whole array first, so that a code without a key still has callable actions;
  // ProgramKey calls the recorder without a null check.
  for (KeyEntry& entry : table) entry = Same(Shows<NoAction>, IgnoreInProgram);
  // Codes start at kFirstKeyCode, not at 0. As the table is a constant expression, a code outside
  // the range stops the build.
  auto at = [&table](int code) -> KeyEntry& {
    return table[static_cast<size_t>(code - kFirstKeyCode)];
  };
  // RecordDigit stands in all three places because a digit can also complete a pending STO, RCL or
  // GTO step.
  for (int code : {kKey0, kKey1, kKey2, kKey3, kKey4, kKey5, kKey6, kKey7, kKey8, kKey9})
    at(code) = {{Shows<DigitEntryKey>, RecordDigit},
                {Shows<FixKey>, RecordDigit},
                {Shows<GDigitKey>, RecordDigit}};
  for (int code : {kKeyDivide, kKeyMultiply, kKeySubtract, kKeyAdd})
    at(code) = Same(Shows<ArithmeticKey>, RecordArithmetic);
  // The prefix is left pending here, since FinancialKey itself tells the prefixed functions apart.
  for (int code : {kKeyN, kKeyI, kKeyPV, kKeyPMT, kKeyFV})
    at(code) = Same(Shows<FinancialKey>, RecordFinancialKey);
  at(kKeyChs) = {{Shows<ChangeSignKey>, RecordKeyStep},
                 {ClearsPrefix<ChangeSignKey>, RecordWithoutPrefix},
                 {Ends<DateKey>, RecordKeyStep}};
  // ElementaryKey serves both the plain and the g functions and finds out which from the pending
  // prefix, so ClearsPrefix would be wrong here.
  for (int code : {kKeyPower, kKeyReciprocal})
    at(code) = {{Shows<ElementaryKey>, RecordKeyStep},
                {Shows<BondKey>, RecordKeyStep},
                {Shows<ElementaryKey>, RecordKeyStep}};
  for (int code : {kKeyPercentTotal, kKeyDeltaPercent, kKeyPercent})
    at(code) = {{Shows<ElementaryKey>, RecordKeyStep},
                {Shows<DepreciationKey>, RecordKeyStep},
                {Shows<ElementaryKey>, RecordKeyStep}};
  at(kKeyEex) = {{Shows<ExponentKey>, RecordKeyStep},
                 {ClearsPrefix<ExponentKey>, RecordWithoutPrefix},
                 {Shows<DeltaDaysKey>, RecordKeyStep}};
  at(kKeyRunStop) = {{Shows<RunStopKey>, RecordKeyStep},
                     {ClearsPrefixAndEnds<ProgramModeKey>, LeaveProgramModeInProgram},
                     {ClearsPrefix<PauseKey>, RecordKeyStep}};
  // In program mode the plain and g forms move through the steps and record nothing, while the f
  // form is recorded as a step.
  at(kKeySst) = {{Shows<SingleStepKey>, StepForwardInProgram},
                 {ClearsPrefix<ClearSigmaKey>, RecordKeyStep},
                 {ClearsPrefix<BackStepKey>, StepBackInProgram}};
  at(kKeyRollDown) = {{Shows<RollDownKey>, RecordKeyStep},
                      {ClearsPrefix<NoAction>, ClearProgramInProgram},
                      {ClearsPrefix<StartGotoEntry>, StartGotoStep}};
  at(kKeyExchange) = {{Shows<ExchangeKey>, RecordKeyStep},
                      {ClearsPrefix<ClearFinancialKey>, RecordKeyStep},
                      {ClearsPrefix<FinishWithoutAction>, RecordKeyStep}};
  at(kKeyClx) = {{Shows<ClearXKey>, RecordKeyStep},
                 {ClearsPrefix<ClearRegistersKey>, RecordKeyStep},
                 {ClearsPrefix<FinishWithoutAction>, RecordKeyStep}};
  at(kKeyEnter) = {{Shows<EnterKey>, RecordKeyStep},
                   {Shows<PrefixKey>, IgnoreInProgram},
                   {Shows<LastXKey>, RecordKeyStep}};
  // In program mode Off leaves the mode before the table is read.
  at(kKeyOff) = Same(Ends<RequestClose>, IgnoreInProgram);
  // ProgramKey leaves the prefix uncleared for f and g, so TogglePrefix still sees the old one.
  at(kKeyF) = Same(Shows<TogglePrefix>, TogglePrefixInProgram);
  at(kKeyG) = Same(Shows<TogglePrefix>, TogglePrefixInProgram);
  at(kKeySto) = Same(Ends<StoKey>, RecordRegisterKey);
  at(kKeyRcl) = Same(Ends<RclKey>, RecordRegisterKey);
  // PointKey is entered without a wrapper: it has the KeyHandler signature and decides by itself
  // whether the dispatch ends.
  at(kKeyPoint) = {{PointKey, RecordPoint},
                   {Shows<ScientificKey>, RecordPoint},
                   {Shows<StandardDeviationKey>, RecordPoint}};
  at(kKeySigmaPlus) = {{Shows<SigmaKey>, RecordKeyStep},
                       {ClearsPrefix<NoAction>, RecordWithoutPrefix},
                       {Shows<SigmaKey>, RecordKeyStep}};
  return table;
}

}  // namespace

extern constexpr KeyTable kKeyTable = MakeKeyTable();

}  // namespace numora
