#include "shell/help_topics.h"

namespace numora {
namespace {

// The page that gathers the topics of one kind of context number.
const char* TopicPage(int context) {
  if (context >= 10 && context <= 49) return "keys.html";
  if (context > 4200 && context < 4400) return "legends.html";
  if (context >= 5000 && context <= 5003) return "display.html";
  if (context >= 1000 && context < 8000) return "menus.html";
  return nullptr;
}

}  // namespace

std::string HelpTopic(int context) {
  if (context == kCmdHelpOnHelp) return kHelpOnHelpPage;
  const char* page = TopicPage(context);
  if (page == nullptr || context == kCmdHelpIndex) return kHelpIndexPage;
  return std::string(page) + "#c" + std::to_string(context);
}

}  // namespace numora
