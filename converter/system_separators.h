// The user's thousands and decimal separators, from the system locale.
#pragma once

#include <optional>

#include "converter/core/conversion.h"

namespace mezura {

// The first character of the system locale's group separator and decimal point (the
// defaults "," and "." when the locale has none).
Separators SystemSeparators();

// Makes SystemSeparators answer these instead of the locale (nullopt: the locale again);
// the dialog tests change the separators this way and then announce a locale change.
void OverrideSystemSeparators(std::optional<Separators> separators);

}  // namespace mezura
