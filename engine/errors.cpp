#include "engine/errors.h"

#include <cstdio>

#include "engine/display.h"
#include "engine/texts.h"

namespace numora {
namespace {

constexpr int kUnknownErrorText = 15641;
constexpr int kMathErrorText = 30006;
constexpr int kFaultTextBase = 15500;

// Math library types and the floating-point codes whose texts live at 15500 + number.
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
    text = LoadText(kFaultTextBase + number);
    if (*text) ShowPrefixed(e, text);
  } else {
    ShowText(e, LoadText(kUnknownErrorText));
  }
}

const char* ErrorText(int number) {
  const char* text = LoadText(number);
  if (*text) return text;
  if (HasFaultText(number)) {
    text = LoadText(kFaultTextBase + number);
    if (*text) return text;
  }
  return LoadText(kUnknownErrorText);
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
    ShowText(e, LoadText(kMathErrorText));
    e.state.entryState = kErrorShown;
  }
}

}  // namespace numora
