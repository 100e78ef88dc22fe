#include "engine/display.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/format.h"
#include "engine/texts.h"

namespace numora {

void ShowX(Engine& e, char* intPart, char* fracPart, char* expPart) {
  char ip[kFormatPartSize];
  char fp[kFormatPartSize];
  char xp[kFormatPartSize];
  char text[kFormatTextSize + 8];
  FormatForDisplay(text, e.state, e.machine.x, ip, fp, xp);

  long exponent = xp[0] ? std::strtol(xp, nullptr, 10) : 0;
  if (exponent > 999 || exponent < -999) {
    const Real sign = e.machine.x < 0 ? -1.0L : 1.0L;
    e.machine.x = sign * (exponent > 999 ? kDisplayMax : kDisplayMin);
    std::snprintf(text, sizeof text, "%c%s", sign < 0 ? '-' : ' ', LoadText(kTextClampedMantissa));
    std::snprintf(ip, sizeof ip, "9");
    std::snprintf(fp, sizeof fp, "999999999");
    std::snprintf(xp, sizeof xp, "%s%s", exponent < 0 ? "-" : "", LoadText(kTextClampedExponent));
    exponent = exponent > 0 ? 999 : -999;
  }
  if (e.display) {
    e.display->SetText(text);
    if (xp[0])
      e.display->ShowExponent(static_cast<int>(exponent), false);
    else
      e.display->HideExponent();
  }
  if (intPart) std::memcpy(intPart, ip, sizeof ip);
  if (fracPart) std::memcpy(fracPart, fp, sizeof fp);
  if (expPart) std::memcpy(expPart, xp, sizeof xp);
}

void ShowText(Engine& e, const char* text) {
  if (!e.display) return;
  e.display->HideExponent();
  e.display->SetText(text);
}

void ShowExponent(Engine& e, int value, char sign) {
  // The sign travels apart from the value, so a minus keyed before an exponent of 0 is not lost.
  if (e.display) e.display->ShowExponent(value, sign == '-');
}

void HideExponent(Engine& e) {
  if (e.display) e.display->HideExponent();
}

void SetAnnunciators(Engine& e, uint16_t bits) {
  if (e.display) {
    e.display->SetAnnunciators(bits);
    e.pendingAnnunciators = 0;
  } else {
    e.pendingAnnunciators = bits;
  }
  e.state.modes.beginMode = (bits & kAnnBegin) != 0;
  e.state.modes.dateMode = (bits & kAnnDmy) ? kDateModeDMY : kDateModeMDY;
  e.state.modes.cFlag = (bits & kAnnC) != 0;
}

uint16_t ReadAnnunciators(Engine& e) {
  return e.display ? e.display->ReportAnnunciators() : 0;
}

void RepaintDisplay(Engine& e) {
  if (e.display) e.display->RepaintNow();
}

void RequestClose(Engine& e) {
  e.shell->RequestClose();
}

namespace {

// A separator the display can show: a sign of punctuation, never a digit, a letter, the minus
// sign or the blank that the display pads with.
bool UsableSeparator(char c) {
  return std::ispunct(static_cast<unsigned char>(c)) != 0 && c != '-';
}

}  // namespace

void ReadSeparators(Engine& e) {
  SystemSeparators& separators = e.state.separators;
  const char oldThousands = separators.thousandsSep;
  const char oldDecimal = separators.decimalSep;
  char thousands = e.shell->IntlChar(IntlKey::Thousand, oldThousands);
  char decimal = e.shell->IntlChar(IntlKey::Decimal, oldDecimal);
  if (!UsableSeparator(thousands)) thousands = oldThousands;
  if (!UsableSeparator(decimal)) decimal = oldDecimal;
  // One character for both would make 10.000.00 of ten thousand. A separator the system could
  // not give (the no-break space of pt_PT, kept as the old one) is where that comes from; the
  // thousands separator, only a help to the eye, gives way.
  if (thousands == decimal) thousands = decimal == '.' ? ',' : '.';
  separators.thousandsSep = thousands;
  separators.decimalSep = decimal;

  // The shown text in one pass, so that separators that trade places do not mix.
  char text[kDisplayTextMax + 1] = {};
  if (e.display) std::snprintf(text, sizeof text, "%s", e.display->Text());
  for (char* p = text; *p; ++p) {
    if (*p == oldThousands)
      *p = thousands;
    else if (*p == oldDecimal)
      *p = decimal;
  }
  if (e.display) e.display->SetText(text);
  separators.currencySym.Assign(e.shell->CurrencySymbol(separators.currencySym.c_str()).c_str());
}

NumberSeparators UserSeparators(const EngineState& s) {
  return {s.separators.thousandsSep, s.separators.decimalSep, s.separators.currencySym.c_str()};
}

}  // namespace numora
