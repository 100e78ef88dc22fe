// The keys of the headless mode's token text: key names, #NN codes and number literals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numora {

// One key of a token stream, by its key code.
struct HeadlessKey {
  int code;
};

// Turns the tokens into key codes. On an unknown token returns false and names it in error.
bool ParseKeyTokens(std::string_view tokens, std::vector<HeadlessKey>& keys, std::string& error);

// A text from the command line as a message shows it: control characters (C1 too) and bytes
// that are no UTF-8 escaped, at most 40 bytes of it (not cutting a character in two).
std::string ShownToken(std::string_view token);

}  // namespace numora
