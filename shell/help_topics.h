// Where the help documents keep the topic of each context number: the key codes, the legends
// and section labels, the display and the menu commands each have a topic of their own.
#pragma once

#include <string>

#include "resources/codes/codes.h"

namespace numora {

inline constexpr int kDisplayControl = 5003;

inline constexpr const char* kHelpIndexPage = "index.html";
inline constexpr const char* kHelpOnHelpPage = "help.html";

// The page and anchor ("keys.html#c13") that hold the topic of a context number; the index
// for a number that has no topic.
std::string HelpTopic(int context);

}  // namespace numora
