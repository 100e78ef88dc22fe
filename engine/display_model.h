// What the display window keeps: its text, the exponent field and the annunciator bits.
// The engine changes it only through the four display calls below; the window (or the
// headless text display, or a test) paints from it.
#pragma once

#include <cstdint>

namespace numora {

inline constexpr int kDisplayTextMax = 127;

class DisplayModel {
 public:
  virtual ~DisplayModel() = default;

  // The window text: texts of 128 characters or more empty it.
  void SetText(const char* text);
  // Message 1124: value is the exponent (or its magnitude when negative is set).
  int ShowExponent(int value, bool negative);
  // Message 1125.
  int HideExponent();
  // Message 1126.
  int SetAnnunciators(uint16_t bits);
  // Message 1127: the modes only, never the f or g bits.
  uint16_t ReportAnnunciators() const;

  const char* Text() const { return text_; }
  int ExponentValue() const { return exponentValue_; }
  char ExponentSign() const { return exponentSign_; }
  bool ExponentVisible() const { return exponentVisible_; }
  uint16_t Annunciators() const { return annunciators_; }
  // The exponent as the display draws it: sign character, then at least three digits.
  void ExponentText(char* out, int size) const;

  // Paint the display now rather than at the next idle moment.
  virtual void RepaintNow() {}

 protected:
  // Called after every change; a window invalidates its inner area here.
  virtual void Changed() {}

 private:
  char text_[kDisplayTextMax + 1] = {};
  int16_t exponentValue_ = 0;
  char exponentSign_ = ' ';
  bool exponentVisible_ = false;
  uint16_t annunciators_ = 0;
};

}  // namespace numora
