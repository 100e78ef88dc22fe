#include "engine/errors.h"

#include <cstdio>

#include "engine/display.h"
#include "engine/texts.h"

namespace numora {
namespace {

// An error number of the key handlers is the number of its text, and a math fault's text is
// the fault base plus its code: pairs of {error or fault, text}.
constexpr int kErrorTexts[][2] = {
    {kErrNotInteger, kTextNotInteger},
    {kErrNotPositive, kTextNotPositive},
    {kErrArgumentOverflow, kTextArgumentOverflow},
    {kErrArgumentUnderflow, kTextArgumentUnderflow},
    {kErrBadDate, kTextBadDate},
    {kErrN, kTextErrorN},
    {kErrNj, kTextErrorNj},
    {kErrCashFlows, kTextErrorCashFlows},
    {kErrCannotSolveI, kTextCannotSolveI},
    {kErrCannotSolveIrr, kTextCannotSolveIrr},
    {kErrTooManySteps, kTextTooManyGroups},
};
constexpr int kFaultTexts[][2] = {
    {kMathDomain, kTextFaultDomain},
    {kMathSingularity, kTextFaultSingularity},
    {kMathOverflow, kTextFaultOverflow},
    {kMathUnderflow, kTextFaultUnderflow},
    {kMathTotalLoss, kTextFaultTotalLoss},
    {kMathPartialLoss, kTextFaultPartialLoss},
    {kMathStackOverflow, kTextFaultStackOverflow},
    {kFpeIntDivide, kTextFpeIntDivide},
    {kFpeInvalid, kTextFpeInvalid},
    {kFpeZeroDivide, kTextFpeZeroDivide},
    {kFpeOverflow, kTextFpeOverflow},
    {kFpeUnderflow, kTextFpeUnderflow},
};

template <size_t N>
constexpr bool TextsAt(const int (&pairs)[N][2], int base) {
  for (const auto& pair : pairs)
    if (base + pair[0] != pair[1]) return false;
  return true;
}
static_assert(TextsAt(kErrorTexts, 0) && TextsAt(kFaultTexts, kTextFaultBase));

// Math library types and the floating-point codes whose texts live at kTextFaultBase + number.
bool HasFaultText(int number) {
  return (number >= 1 && number <= 7) || number == 127 || number == 129 ||
         (number >= 131 && number <= 135) || number == 140;
}

void ShowPrefixed(Engine& e, const char* text) {
  char line[kDisplayTextMax + 1];
  std::snprintf(line, sizeof line, "%s%s", Tr(kErrorPrefix), text);
  ShowText(e, line);
}

}  // namespace

void ShowError(Engine& e, int number) {
  e.state.entryState = kErrorShown;
  const char* text = LoadText(number);
  e.shell->Beep(BeepKind::Information);
  if (*text) {
    ShowPrefixed(e, text);
  } else if (HasFaultText(number)) {
    text = LoadText(kTextFaultBase + number);
    if (*text) ShowPrefixed(e, text);
  } else {
    ShowText(e, LoadText(kTextUnknownError));
  }
}

const char* ErrorText(int number) {
  const char* text = LoadText(number);
  if (*text) return text;
  if (HasFaultText(number)) {
    text = LoadText(kTextFaultBase + number);
    if (*text) return text;
  }
  return LoadText(kTextUnknownError);
}

void ErrorBox(Engine& e, int number) {
  e.shell->Beep(BeepKind::Plain);
  e.shell->MessageBox(ErrorText(number), Tr(kErrorCaption), MessageIcon::None);
}

void ShowMathError(Engine& e, int code) {
  // The math library's types and the trapped floating-point exceptions show their own texts;
  // any other exception code shows the bare "MATH ERROR".
  const bool own =
      (code >= 1 && code <= 7) || code == 127 || code == 129 || (code >= 131 && code <= 133);
  if (own) {
    ShowError(e, code);
  } else {
    ShowText(e, LoadText(kTextMathError));
    e.state.entryState = kErrorShown;
  }
}

}  // namespace numora
