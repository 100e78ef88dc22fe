#include "base/c_locale.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace numora {
namespace {

locale_t CLocale() {
  // Created on the first call and never freed, so later calls reuse the same handle.
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// Switches this thread to the C locale for the life of the object.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

Real ReadRealC(const char* text, char** end) {
  return strtold_l(text, end, CLocale());
}

int FormatC(char* out, size_t size, const char* format, ...) {
  CLocaleScope scope;
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(out, size, format, args);
  va_end(args);
  return n;
}

std::string FormatExactC(Real v) {
  constexpr int kMostDigits = 21;  // enough for every 64-bit mantissa
  char text[64];
  for (int digits = TEXT_DIGITS; digits < kMostDigits; ++digits) {
    FormatC(text, sizeof text, "%.*LG", digits, v);
    const Real back = ReadRealC(text);
    if (std::memcmp(&back, &v, 10) == 0) return text;  // the 80 bits that hold the value
  }
  FormatC(text, sizeof text, "%.*LG", kMostDigits, v);
  return text;
}

}  // namespace numora
