// Text from outside (a command line, a file) as a message quotes it on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numora {

// text with every control character (C0, DEL and the C1 range U+0080..U+009F) and every byte
// that is no part of valid UTF-8 written as \xNN, so that a message never moves the cursor or
// garbles the terminal. Longer text is cut after at most maxBytes of it (never inside a
// character) and "..." added.
std::string ShownText(std::string_view text, size_t maxBytes);

}  // namespace numora
