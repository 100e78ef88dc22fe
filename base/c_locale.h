// Numbers as text in the C conventions ('.' as the point), whatever the user's locale is.
// The user's separators are applied only where the calculator shows numbers to the user.
#pragma once

#include <cstddef>

#include "base/real.h"

namespace numora {

// strtold in the C locale.
Real ReadRealC(const char* text, char** end = nullptr);
// snprintf in the C locale.
int FormatC(char* out, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace numora
