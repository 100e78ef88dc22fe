// The keys' names as text: the tokens `numora --keys` reads and the names a program listing
// gives each step's keys. Every key of the pad has one; digit keys are named by their digit.
#pragma once

#include <string_view>

namespace numora {

// The name of a key, or nullptr for a code that is no key.
const char* KeyName(int code);
// The key of a name, or 0 for a name that is no key's.
int KeyNamed(std::string_view name);

}  // namespace numora
