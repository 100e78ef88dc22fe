// The options that a program's manual page and the README name, read off the pages, so that a
// test can hold them against the program's table of options.
#pragma once

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/files.h"

namespace numora::test {

// The terms of the manual page's OPÇÕES section: the first word of each line after ".TP",
// with the page's "\-" read as '-'.
inline std::set<std::string> ManualPageOptions(const std::string& page) {
  std::set<std::string> options;
  std::istringstream lines(ReadFile(page));
  std::string line;
  bool inOptions = false;
  bool term = false;
  while (std::getline(lines, line)) {
    if (line.starts_with(".SH")) inOptions = line == ".SH OPÇÕES";
    if (!inOptions) continue;
    if (term) {
      std::istringstream words(line);
      std::string macro, name;
      words >> macro >> name;
      for (size_t at; (at = name.find("\\-")) != std::string::npos;) name.erase(at, 1);
      options.insert(name);
    }
    term = line == ".TP";
  }
  return options;
}

// The long options ("--name") in the first code block after the README's heading.
inline std::set<std::string> ReadmeOptions(const std::string& readme, const std::string& heading) {
  const std::string text = ReadFile(readme);
  const size_t section = text.find("\n" + heading + "\n");
  if (section == std::string::npos) return {};
  const size_t open = text.find("```", section);
  const size_t close = open == std::string::npos ? open : text.find("```", open + 3);
  if (close == std::string::npos) return {};
  const std::string block = text.substr(open + 3, close - open - 3);
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), option);
       it != std::sregex_iterator(); ++it)
    options.insert(it->str());
  return options;
}

}  // namespace numora::test
