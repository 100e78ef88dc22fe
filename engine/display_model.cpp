/*
 * Each setter stores its new values first and calls Changed last, so an overriding display
 * repaints from the finished state.
 */
#include "engine/display_model.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/machine_state.h"

namespace numora {

void DisplayModel::SetText(const char* text) {
  size_t length = std::strlen(text);
  if (length > kDisplayTextMax) length = 0;
  std::memcpy(text_, text, length);
  text_[length] = '\0';
  Changed();
}

int DisplayModel::ShowExponent(int value, bool negative) {
  exponentValue_ = static_cast<int16_t>(value);
  exponentSign_ = negative ? '-' : ' ';
  exponentVisible_ = true;
  Changed();
  return 0;
}

int DisplayModel::HideExponent() {
  exponentValue_ = 0;
  exponentSign_ = ' ';
  exponentVisible_ = false;
  Changed();
  return 0;
}

int DisplayModel::SetAnnunciators(uint16_t bits) {
  annunciators_ = bits;
  Changed();
  return 0;
}

uint16_t DisplayModel::ReportAnnunciators() const {
  return annunciators_ & kReportedAnnunciators;
}

void DisplayModel::ExponentText(char* out, int size) const {
  // A negative value carries its own sign; a magnitude comes with the '-' sign character.
  int value = exponentValue_;
  char sign = exponentSign_;
  if (value < 0) {
    // The copy is an int, so even -32768 can be negated without overflow.
    sign = '-';
    value = -value;
  }
  // A value of 5 with sign '-' and a value of -5 both give "-005". The size must be the real
  // capacity of out, since a longer result is cut to fit.
  std::snprintf(out, static_cast<size_t>(size), "%c%03d", sign, value);
}

}  // namespace numora
