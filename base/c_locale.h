// Numbers as text in the C conventions ('.' as the point), whatever the user's locale is.
// The user's separators are applied only where the calculator shows numbers to the user.
#pragma once

#include <cstddef>
#include <string>

#include "base/real.h"

namespace numora {

// strtold in the C locale.
Real ReadRealC(const char* text, char** end = nullptr);
// snprintf in the C locale.
int FormatC(char* out, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// v in the general format ("%.*LG") with the fewest significant digits from TEXT_DIGITS up to
// 21 that read back as the same bits: a value with 15 digits or fewer keeps its short text
// ("0.005", "1E+20"), every other one comes back exactly (1/3, the square root of 2).
std::string FormatExactC(Real v);

}  // namespace numora
